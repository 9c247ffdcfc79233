#pragma once

// CProjectionDlg: the Projection page, the point reached from a start, distance and bearing.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace projection_controls {
inline constexpr int StartPointBox = 1015;
inline constexpr int GoButton = 1016;
inline constexpr int DistanceBox = 1017;
inline constexpr int BearingBox = 1018;
inline constexpr int ResultBox = 1019;
inline constexpr int UnitsList = 1012;
inline constexpr int FormatList = 1032;
inline constexpr int FirstMethodRadio = 1020;  // then one radio button per further GeodesicMethods row
}  // namespace projection_controls

// The "Projection" page (dialog 104): a start point, a distance in the chosen unit and a bearing
// in; the point reached, by Vincenty, great circle or rhumb line, in the chosen notation out.
class CProjectionDlg : public CNorvanePage {
public:
    CProjectionDlg();

    bool OnInitDialog() override;  // lists filled, LoadSettings, then the fields into the controls
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go, also on every change of either list or of the method: controls into fields; nothing
    // for an empty text; otherwise the result set, or emptied after "Error Parsing Coordinates"
    // or "Error Parsing Angle"; the start point normalised unless it was rejected; the inputs
    // and choices saved, the controls rewritten.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();

private:
    std::string startPoint_, distance_, bearing_;
    int units_ = 0;   // index into DistanceUnits, as the units list shows it
    int format_ = 0;  // index into PointFormats, as the format list shows it
    int method_ = 0;  // index into GeodesicMethods; -1 when no radio button is checked
    std::string result_;
};

}  // namespace norvane
