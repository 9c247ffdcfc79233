#pragma once

// CNumberDlg: the GC Waypoint Number page, a waypoint code or a decimal number converted.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace number_controls {
inline constexpr int InputBox = 1024;
inline constexpr int WaypointBox = 1023;
inline constexpr int NumberBox = 1022;
inline constexpr int GoButton = 1021;
}  // namespace number_controls

// The "GC Waypoint Number" page (dialog 105): a geocache waypoint code or a decimal number in;
// the canonical code and the number out. Never warns; every Go saves.
class CNumberDlg : public CNorvanePage {
public:
    CNumberDlg();

    bool OnInitDialog() override;  // LoadSettings, then the texts into the boxes
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into texts; the input upper-cased; both results set, or empty for a text that
    // stands for no number; all three texts saved and written back.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();

private:
    std::string inputText_;
    std::string waypointText_;
    std::string numberText_;
};

}  // namespace norvane
