#pragma once

// CCoordConvertDlg: the Coord Conversion page, one coordinate in every notation.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace coord_convert_controls {
inline constexpr int InputBox = 1001;
inline constexpr int GoButton = 1002;
inline constexpr int LatDegBox = 1003;
inline constexpr int LonDegBox = 1004;
inline constexpr int DegBox = 1009;
inline constexpr int LatDegMinBox = 1005;
inline constexpr int LonDegMinBox = 1006;
inline constexpr int DegMinBox = 1010;
inline constexpr int LatDegMinSecBox = 1007;
inline constexpr int LonDegMinSecBox = 1008;
inline constexpr int DegMinSecBox = 1011;
inline constexpr int UtmBox = 1012;
inline constexpr int MgrsBox = 1013;
inline constexpr int PlusCodeBox = 1014;
inline constexpr int MaidenheadBox = 1015;
inline constexpr int GeohashBox = 1016;
inline constexpr int ReverseWherigoBox = 1017;
}  // namespace coord_convert_controls

// The "Coord Conversion" page (dialog 102): one coordinate text in; decimal degrees, degrees
// and minutes, degrees minutes and seconds (latitude, longitude, both), UTM, MGRS, Plus code,
// Maidenhead, geohash and Reverse Wherigo code out.
class CCoordConvertDlg : public CNorvanePage {
public:
    CCoordConvertDlg();

    bool OnInitDialog() override;  // LoadSettings, then the texts into the boxes
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into texts; nothing for an empty text; otherwise normalised text back into the
    // input box, the fifteen results set (or emptied with a warning), boxes rewritten, text
    // saved. The grid rows are results like the others: never stored.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();

private:
    std::string coordText_;
    std::string latDeg_, lonDeg_, deg_;
    std::string latDegMin_, lonDegMin_, degMin_;
    std::string latDegMinSec_, lonDegMinSec_, degMinSec_;
    std::string utm_;
    std::string mgrs_, plusCode_, maidenhead_, geohash_, reverseWherigo_;
};

}  // namespace norvane
