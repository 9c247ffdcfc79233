#pragma once

#include "pages/page_protocol.h"

#include <string>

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
}  // namespace formula_controls

// The "Formula" page (dialog 140): a puzzle template such as "N 47 1A.BCD E 008 2E.FGH" and the
// values of its letters ("A=2 B=3 C=1-4") in; the substituted text, the point in the three
// notations and UTM, the variables, a message line and, with ranges, every candidate out.
class CFormulaDlg : public CNorvanePage {
public:
    CFormulaDlg();

    bool OnInitDialog() override;  // LoadSettings, then the texts into the boxes
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into texts; nothing for an empty template; otherwise every box rewritten from
    // CalculateFormula (warnings and errors in the message line, never a message box) and the
    // template and values saved.
    void OnGo();
    void LoadSettings();
    void SaveSettings();

private:
    std::string template_, values_;
    std::string variables_, message_;
    std::string coordinate_, deg_, degMin_, degMinSec_, utm_;
    std::string candidates_;
};

}  // namespace norvane
