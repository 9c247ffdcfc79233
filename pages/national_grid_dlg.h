// The "National Grid" page: a point to or from a national grid of Europe.
#pragma once

#include "calc/national_calc.h"
#include "pages/national_worker.h"
#include "pages/page_protocol.h"

#include <cstdint>
#include <memory>
#include <string>

class QObject;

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
    void ShowResult(const NationalRequest& request, NationalResult result);
    void ClearResults();

    std::string text_;
    int system_ = 0;
    int direction_ = 0;  // NationalDirection
    std::string grid_, degMin_, deg_, operation_, status_;
    std::uint64_t generation_ = 0;
    bool computing_ = false;
    std::unique_ptr<QObject> receiver_;       // the window thread's end of the worker's answers
    std::unique_ptr<NationalWorker> worker_;  // after receiver_: gone first, so none arrives late
};

}  // namespace norvane
