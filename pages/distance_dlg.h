#pragma once

// CDistanceDlg: the Distance page, distance and azimuths between two coordinates.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace distance_controls {
inline constexpr int Point1Box = 1004;
inline constexpr int Point2Box = 1005;
inline constexpr int GoButton = 1006;
inline constexpr int DistanceBox = 1007;
inline constexpr int ForwardAzimuthBox = 1008;
inline constexpr int ReverseAzimuthBox = 1009;
inline constexpr int UnitsList = 1012;
inline constexpr int FirstMethodRadio = 1020;  // then one radio button per further GeodesicMethods row
}  // namespace distance_controls

// The "Distance" page (dialog 103): two coordinate texts in; the distance in the chosen unit and
// the forward and reverse azimuths out, by Vincenty, great circle or rhumb line.
class CDistanceDlg : public CNorvanePage {
public:
    CDistanceDlg();

    bool OnInitDialog() override;  // units list filled, LoadSettings, then the fields into the controls
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go, also on every change of the units list or the method: controls into fields; nothing
    // for an empty point text; otherwise the three results set (normalised texts back into the
    // point boxes) or silently emptied, the inputs and choices saved, the controls rewritten.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();

private:
    std::string point1_, point2_;
    int units_ = 0;   // index into DistanceUnits, as the units list shows it
    int method_ = 0;  // index into GeodesicMethods; -1 when no radio button is checked
    std::string distance_, forwardAzimuth_, reverseAzimuth_;
};

}  // namespace norvane
