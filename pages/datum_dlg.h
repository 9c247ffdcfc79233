#pragma once

// CDatumDialog: the Datum Conversion page, a coordinate moved from a source datum to a target.

#include "pages/page_protocol.h"

#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace datum_controls {
inline constexpr int CoordBox = 1029;
inline constexpr int ResultBox = 1028;
inline constexpr int SourceList = 1031;
inline constexpr int TargetList = 1032;
inline constexpr int GoButton = 1027;
}  // namespace datum_controls

// The "Datum Conversion" page (dialog 106): a coordinate text on a source datum in; the same
// place on a target datum out, in the "DD MM.MMM" notation. The coordinate box keeps its text as
// typed. The two lists compute nothing by themselves: only "Go" or Enter does.
class CDatumDialog : public CNorvanePage {
public:
    CDatumDialog();

    bool OnInitDialog() override;  // both lists filled, LoadSettings, fields into the controls
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: controls into fields (a text over 128 characters warns, then is used whole); nothing
    // for an empty text; otherwise the converted point or, with a warning, an empty result;
    // text and both indexes saved; fields into the controls.
    void OnGo();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();

private:
    std::string coordText_;
    int datumIn_ = 0;
    int datumOut_ = 0;
    std::string result_;
};

}  // namespace norvane
