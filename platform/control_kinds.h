// The widget behind each control kind of a dialog template, and the edit boxes' length limit.
#pragma once

#include "platform/dialog_template.h"

#include <QString>
#include <QValidator>

class QButtonGroup;
class QLineEdit;
class QWidget;

namespace norvane {

// A limit on what the user types into an edit box that, unlike QLineEdit::setMaxLength, never
// cuts a longer text that the program put there: typing may shorten such a text but not lengthen it.
// A paste (or drop) longer than the room left is cut to its first characters, as a classic edit
// box with a length limit does, rather than refused whole.
class LengthLimit : public QValidator {
public:
    LengthLimit(QLineEdit* edit, int limit);
    void SetLimit(int limit) { limit_ = limit; }
    // The program is about to set `text`, of any length: let it through whole.
    void Allow(const QString& text) { previous_ = text; }

    State validate(QString& input, int& cursor) const override;

private:
    int limit_;
    QString previous_;  // the text as it stands
};

// The length limit installed on `edit`, or null when it has none.
LengthLimit* LimitOf(QLineEdit* edit);

// Creates the widget of one table row as a child of `page`, placed in pixels through `units`:
// labels, radio buttons and push buttons grow to fit their text, edit boxes and lists to the
// style's least height, result boxes look read-only. A radio button joins `group`, which a
// RadioFirst row (or the page's first radio button, while `group` is null) replaces by a new
// exclusive group owned by `page`.
QWidget* CreateControl(const ControlSpec& row, const DialogBaseUnits& units, QWidget* page,
                       QButtonGroup*& group);

}  // namespace norvane
