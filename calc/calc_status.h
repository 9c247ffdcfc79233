#pragma once

// CalcStatus: how one run of a page calculation ended, shared by the window pages and the CLI.

namespace norvane {

// How one run of a page calculation ended. Every page calculation returns one of these together
// with its texts, so the window page and the command line react to the same outcome.
enum class CalcStatus {
    Skipped,    // a required input text was empty: the page saves nothing; the six original pages
                // change nothing, the newer ones clear their answers and show `message`
    Succeeded,  // the result texts are set
    Failed,     // the result texts are empty; `message` says what the page shows ("" for none)
};

}  // namespace norvane
