#pragma once

// CGeometryDlg: the Geometry page, the geometry tools (midpoint, centres, crossings) in one page.

#include "calc/geometry_tools.h"
#include "exchange/exchange_point.h"
#include "pages/page_protocol.h"
#include "platform/win_app.h"

#include <array>
#include <string>
#include <vector>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace geometry_controls {
inline constexpr int ToolList = 1201;
inline constexpr int FirstInputLabel = 1211;  // input i's caption at FirstInputLabel + 2 i,
inline constexpr int FirstInputBox = 1212;    // its box at FirstInputBox + 2 i (six of each)
inline constexpr int GoButton = 1230;
inline constexpr int UnitsList = 1231;
inline constexpr int FormatList = 1232;
inline constexpr int FirstValueHeader = 1241;  // the two value columns' captions
inline constexpr int FirstRowCaption = 1251;   // answer row r's caption, point and two values
inline constexpr int FirstRowPoint = 1252;     // at these + 10 r (values: + 0 and + 1)
inline constexpr int FirstRowValue = 1253;
inline constexpr int StatusLine = 1270;
inline constexpr int SaveButton = 1271;
}  // namespace geometry_controls

// The "Geometry" page (dialog 150): a tool from the list (midpoint, centres, crossings of lines
// and circles, reverse projection) and the inputs it needs, captioned for it; up to two answer
// rows of a point in the chosen notation and its distances in the chosen unit; a status line.
// Each tool keeps its own inputs, so switching tools and back finds them as they were.
// "Save as GPX…" writes the answer's points (enabled while there is an answer).
class CGeometryDlg : public CNorvanePage {
public:
    CGeometryDlg();

    bool OnInitDialog() override;  // lists filled, LoadSettings, the tool's captions, the fields
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;
    // Every caption an input, a value column or an answer row may show, with any tool.
    std::vector<std::string> TextsShownLater(int id) const override;

    // Go, also on every change of the units or format list: boxes into fields; for an empty
    // required input the answers cleared and what is missing in the status line, nothing saved;
    // otherwise the answers or the message in the status line, the inputs and choices saved,
    // the controls rewritten.
    void OnGo();
    // A change of the tool list: the shown inputs stay with the tool they were typed for, the
    // new tool's inputs and captions come up, the results are cleared, then Go (silent about
    // empty inputs).
    void OnToolChange();
    void LoadSettings();
    void SaveSettings();
    void ClearResults();
    // "Save as GPX…": the answer's points through SavePointsAsGpx.
    void OnSaveGpx();

private:
    void Go(bool sayMissing);
    void ShowToolCaptions();
    void SaveInputs(int toolIndex);  // the inputs of that tool, typed or loaded
    void AppendInputs(int toolIndex, std::vector<ProfileEntry>& entries) const;  // ... as entries

    int tool_ = 0;    // index into GeometryTools
    int units_ = 0;   // index into DistanceUnits
    int format_ = 0;  // index into PointFormats
    std::array<std::array<std::string, GeometryInputMax>, GeometryToolCount> inputs_;
    std::string rowCaptions_[2], points_[2], values_[2][2], status_;
    std::vector<ExchangePoint> answerPoints_;  // the shown answer's points, for "Save as GPX…"
};

}  // namespace norvane
