// CDataExchange: one run of a page's binding between its controls and its fields, either way.
#pragma once

#include <string>

class QWidget;

namespace norvane {

class CPropertyPage;

// One run of DoDataExchange: the direction, and the failure that ends the run. After a
// failure every further exchange of the run does nothing, and UpdateData returns false with
// the focus on the control that failed; the fields exchanged before it keep what they got.
class CDataExchange {
public:
    CDataExchange(CPropertyPage& page, bool saveAndValidate);

    const bool saveAndValidate;  // true: controls -> fields; false: fields -> controls

    // The text of an edit box, label or button.
    void Text(int id, std::string& value);

    // An edit box holding a signed integer, written as %d. Reading text that is not one
    // (blanks around the number allowed) shows "Please enter an integer." and fails.
    void Text(int id, int& value);

    // A length limit on an edit box. Writing sets the limit on typing (a longer text set by the
    // program is kept whole); reading a longer text shows "Enter no more than <count>
    // characters." and fails.
    void MaxChars(int id, const std::string& value, int count);

    // The selected item of a drop-down list; -1 is no selection, and writing an index outside
    // the list leaves none selected.
    void ListIndex(int id, int& index);

    // The checked button of the radio group starting at `firstId`, as its position in the group;
    // -1 is none, and writing a position outside the group checks none.
    void RadioIndex(int firstId, int& index);

    bool Failed() const { return failed_; }

private:
    QWidget* Control(int id);
    void Fail(QWidget* control, const std::string& message);

    CPropertyPage& page_;
    bool failed_ = false;
};

}  // namespace norvane
