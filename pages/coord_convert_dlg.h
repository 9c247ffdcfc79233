#pragma once

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The "Coord Conversion" page (dialog 102): one coordinate text in; decimal degrees, degrees
// and minutes, degrees minutes and seconds (latitude, longitude, both), UTM, MGRS, Plus code,
// Maidenhead and geohash out.
class CCoordConvertDlg : public CNorvanePage {
public:
    CCoordConvertDlg();

    bool OnInitDialog() override;  // LoadSettings, then the texts into the boxes
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into texts; nothing for an empty text; otherwise normalised text back into the
    // input box, the fourteen results set (or emptied with a warning), boxes rewritten, text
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
    std::string mgrs_, plusCode_, maidenhead_, geohash_;
};

}  // namespace norvane
