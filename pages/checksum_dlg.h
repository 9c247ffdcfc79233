#pragma once

// CChecksumDlg: the Checksums page, digit sums and digital roots of a coordinate text.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace checksum_controls {
inline constexpr int InputBox = 1001;
inline constexpr int GoButton = 1002;
inline constexpr int EntireSumBox = 1023;
inline constexpr int LatitudeSumBox = 1024;
inline constexpr int LongitudeSumBox = 1025;
inline constexpr int EntireRootBox = 1026;
inline constexpr int LatitudeRootBox = 1027;
inline constexpr int LongitudeRootBox = 1028;
}  // namespace checksum_controls

// The "Checksums" page (dialog 134): a coordinate text in; the digit sums and digital roots of
// its latitude half, its longitude half and both together out. The text stays as typed, in the
// box and in the store; the results are never saved and show 0 until the first Go.
class CChecksumDlg : public CNorvanePage {
public:
    CChecksumDlg();

    bool OnInitDialog() override;  // LoadSettings, then all seven fields into the boxes
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: boxes into fields; nothing shown or saved for an empty text; otherwise the six
    // numbers (all 0 for a text the parser rejects, without a message), written back, text saved.
    void OnGo();
    void LoadSettings();
    void SaveSettings();

private:
    int entireSum_ = 0;
    int latitudeSum_ = 0;
    int longitudeSum_ = 0;
    std::string coordText_;
    int entireRoot_ = 0;
    int latitudeRoot_ = 0;
    int longitudeRoot_ = 0;
};

}  // namespace norvane
