// The "National Grid" page: a point to or from a national grid of Europe.
#pragma once

#include "calc/national_calc.h"
#include "pages/latest_worker.h"
#include "pages/page_protocol.h"

#include <cstddef>
#include <memory>
#include <string>

namespace norvane {

// The page's controls, by their numbers in its dialog template.
namespace national_grid_controls {
inline constexpr int CoordBox = 1301;
inline constexpr int GoButton = 1302;
inline constexpr int SystemList = 1303;
inline constexpr int ToGridRadio = 1304;    // "WGS 84 to grid"
inline constexpr int FromGridRadio = 1305;  // "Grid to WGS 84"
inline constexpr int GridBox = 1311;
inline constexpr int DegMinBox = 1312;
inline constexpr int DegBox = 1313;
inline constexpr int OperationBox = 1314;
inline constexpr int HelpLine = 1315;
inline constexpr int StatusLine = 1320;
}  // namespace national_grid_controls

// The "National Grid" page (dialog 160): a coordinate, the system from the list, the direction
// from two radio buttons; Go, Enter and every change of list or direction compute. Shows the
// grid text, the point in DD MM.MMM and DDD.DDDD, the transformation used with its accuracy, and
// every failure (unreadable text, outside the area, no accurate transformation) in the status
// line. Settings section "NationalGrid": Text, System, Direction. The calculations run on a
// thread of the page's own (PROJ's first use of a system takes a moment): Go returns at once and
// the answer arrives a moment later (the first of a system after its operation is built).
class CNationalGridDlg : public CNorvanePage {
public:
    CNationalGridDlg();
    ~CNationalGridDlg() override;  // waits for a calculation under way; later answers are dropped

    bool OnInitDialog() override;  // list filled, LoadSettings
    void OnOK() override;          // Enter: OnGo
    void DoDataExchange(CDataExchange& dx) override;

    // Go: sends the inputs to the page's thread; the answer of the latest Go is shown when it
    // arrives (an earlier one is dropped) and then saved.
    void OnGo();
    void LoadSettings();

    // Whether a Go's answer is still to come.
    bool Computing() const { return computing_; }

private:
    // One Go: CalculateNational's inputs.
    struct Request {
        std::string text;
        std::size_t system = 0;
        NationalDirection direction = NationalDirection::ToGrid;
    };

    void ShowResult(const Request& request, NationalResult result);
    void ClearResults();

    std::string text_;
    int system_ = 0;
    int direction_ = 0;  // NationalDirection
    std::string grid_, degMin_, deg_, operation_, status_;
    bool computing_ = false;
    // A system's first point makes PROJ open its database and build the operation (a few tens of
    // ms, about 0.3 s under the sanitizers), too long for the window's thread; on one thread each
    // system's operation is built once and reused.
    std::unique_ptr<LatestWorker<Request, NationalResult>> worker_;  // last: gone first
};

}  // namespace norvane
