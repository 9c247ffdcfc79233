// The platform tests need a QApplication; the same program also serves as the child processes
// of the multi-process store tests:
//   --store-writer FILE SECTION COUNT  writes COUNT units to the store (see RunStoreWriter)
//   --hold-lock FILE                   holds the store's lock until its standard input closes

#include "platform/settings_store.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Unit i writes four entries of SECTION at once: "e<i>" ("v<i>" for even i, the integer i for
// odd i), and "A" = "a<i>", "B" = i, "C" = "c<i>", which always belong together. Each completed
// unit is reported on stdout as "<i>\n", unbuffered, so that a parent knows what must survive a
// kill. A unit that finds the lock taken is tried again, as the next Go would.
int RunStoreWriter(const char* file, const char* section, long count)
{
    norvane::SettingsStore store(file);
    for (long i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const auto number = static_cast<std::int32_t>(i);
        const std::vector<norvane::SettingsEntry> unit = {
            {section, "e" + n, i % 2 == 0 ? norvane::SettingsValue("v" + n) : norvane::SettingsValue(number)},
            {section, "A", "a" + n},
            {section, "B", number},
            {section, "C", "c" + n},
        };
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!store.Write(unit)) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return 2;
            }
        }
        const std::string line = n + "\n";
        if (::write(1, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 3;
        }
    }
    return 0;
}

// Takes the store's lock as another program would, says "locked", and keeps it until standard
// input ends.
int HoldLock(const char* file)
{
    const QByteArray lockPath = QByteArray(file) + ".lock";
    const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::flock(fd, LOCK_EX) != 0) {
        return 2;
    }
    if (::write(1, "locked\n", 7) != 7) {
        return 3;
    }
    char buffer[64];
    while (::read(0, buffer, sizeof buffer) > 0) {}
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--store-writer") {
        return RunStoreWriter(argv[2], argv[3], std::atol(argv[4]));
    }
    if (argc == 3 && std::string(argv[1]) == "--hold-lock") {
        return HoldLock(argv[2]);
    }
    // Headless even when started by hand or by test discovery.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
