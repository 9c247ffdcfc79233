// Where PROJ looks for grids and its database: Norvane's shipped grids first, PROJ's own after.
#pragma once

#include <string>
#include <vector>

namespace norvane {

// The existing folders holding Norvane's shipped grids, in the order they are searched: the
// installed share/norvane/proj beside the running program (<exe>/../share/norvane/proj), the
// build tree's copy (build/share/norvane/proj, for tests and `make run`), then the folder of
// the configured install prefix.
std::vector<std::string> NorvaneGridFolders();

// NorvaneGridFolders, then PROJ's own data folders (PROJ_DATA if set, else PROJ's defaults).
std::vector<std::string> ProjSearchPaths();

}  // namespace norvane
