#pragma once

// CFormulaDlg: the Formula page, a puzzle template and its values, computed into candidate points.

#include "calc/formula_page_answer.h"
#include "pages/latest_worker.h"
#include "pages/page_protocol.h"

#include <memory>
#include <string>
#include <vector>

class QPoint;

namespace norvane {

// The page's control ids, for its tests.
namespace formula_controls {
inline constexpr int TemplateBox = 1001;
inline constexpr int ValuesBox = 1002;
inline constexpr int GoButton = 1003;
inline constexpr int VariablesBox = 1004;
inline constexpr int MessageLine = 1005;
inline constexpr int CoordinateBox = 1006;
inline constexpr int DegBox = 1007;
inline constexpr int DegMinBox = 1008;
inline constexpr int DegMinSecBox = 1009;
inline constexpr int UtmBox = 1010;
inline constexpr int CandidatesBox = 1011;
inline constexpr int SaveButton = 1012;
}  // namespace formula_controls

// The "Formula" page (dialog 140): a puzzle template such as "N 47 1A.BCD E 008 2E.FGH" and the
// values of its letters ("A=2 B=3 C=1-4") in; the substituted text, the point in the three
// notations and UTM, the variables, a message line and, with ranges, every candidate out.
//
// A request with ranges lists only the candidates that succeeded, at most FormulaListedMax, then
// a line "… 4,210 more succeeded"; its message line counts them ("10,000 candidates: 11
// succeeded, 9,989 failed (944 check digits)"), the boxes show the first that succeeded. One of
// more than FormulaAtOnceMax candidates is computed off the window's thread: the boxes are
// emptied and the message line says "Computing ..." until the answer arrives; a newer Go
// outdates it. "Save as GPX…" writes every candidate that succeeded.
//
// The candidate list is a read-only text box, one candidate a line (long lines wrap). Its line
// cursor picks the candidate the result boxes show: a click on a line or the arrow keys onto it
// show that candidate, its line highlighted. Its context menu's "Copy coordinate" copies the
// coordinate of the line clicked, as the Coordinate box shows it; Ctrl+C with nothing selected
// copies that of the current line.
class CFormulaDlg : public CNorvanePage {
public:
    CFormulaDlg();
    ~CFormulaDlg() override;  // waits for a computation still running (its answer dropped)

    bool OnInitDialog() override;  // LoadSettings, then the texts into the boxes
    bool OnSetActive() override;   // the fields into the boxes, the list's line kept
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into texts; for an empty template the answers cleared and "Missing: Template" in
    // the message line, nothing saved; otherwise every box rewritten from CalculateFormula
    // (warnings and errors in the message line, never a message box) and the template and values
    // saved. A request FormulaComputesAtOnce refuses is computed on a worker thread, its answer
    // shown when it arrives unless a newer Go came first.
    void OnGo();
    // "Save as GPX…": every candidate that succeeded, through SavePointsAsGpx.
    void OnSaveGpx();
    // Whether a Go's answer is still being computed.
    bool Computing() const { return computing_; }
    void LoadSettings();
    void SaveSettings();

    // Shows the candidate on line `line` of the list in the result boxes and the message line;
    // false (nothing changed) for a line without a candidate.
    bool ShowListLine(int line);
    // The coordinate of the candidate on line `line` as the Coordinate box shows it; "" for a
    // line without one (a failed candidate, no candidate).
    std::string CoordinateOfLine(int line) const;

private:
    struct Request {
        std::string templateText, valuesText;
    };

    void ShowAnswer(FormulaPageAnswer answer);
    void ShowCandidate(int index);
    void WriteBoxes();  // UpdateData(false), then the list's cursor on the shown line
    void PlaceListCursor();
    void OnListCursorMoved();
    void ShowListMenu(const QPoint& position);

    std::string template_, values_;
    std::string variables_, message_;
    std::string coordinate_, deg_, degMin_, degMinSec_, utm_;
    std::string candidates_;

    FormulaPageAnswer answer_;    // the last Go's answer
    std::vector<int> lineItems_;  // per line of the list, the index in answer_.result.candidates
                                  // it shows (-1: none, as on the "… more succeeded" line)
    int shownLine_ = -1;          // the line whose candidate the boxes show
    bool placing_ = false;        // the program moves the list's cursor: no candidate is picked

    bool computing_ = false;
    // Large requests are computed on a thread of the page's own (made at the first of them).
    std::unique_ptr<LatestWorker<Request, FormulaPageAnswer>> worker_;
};

}  // namespace norvane
