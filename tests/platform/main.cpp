// The platform tests need a QApplication; the same program also serves as the store writer that
// the multi-process tests start (--store-writer FILE SECTION COUNT).

#include "platform/settings_store.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// Writes COUNT entries "e<i>" = "v<i>" (odd i as the integer i) and reports each completed
// write on stdout as "<i>\n", unbuffered, so that a parent knows what must survive a kill.
int RunStoreWriter(const char* file, const char* section, long count)
{
    norvane::SettingsStore store(file);
    for (long i = 0; i < count; ++i) {
        const std::string entry = "e" + std::to_string(i);
        const bool ok = i % 2 == 0 ? store.WriteString(section, entry, "v" + std::to_string(i))
                                   : store.WriteInt(section, entry, static_cast<int>(i));
        if (!ok) {
            return 2;
        }
        const std::string line = std::to_string(i) + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 3;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--store-writer") {
        return RunStoreWriter(argv[2], argv[3], std::atol(argv[4]));
    }
    // Headless even when started by hand or by test discovery.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
