// The real warning box, shown offscreen: whatever the message quotes, the box stays within about
// two thirds of the screen, its OK button on screen, its text the message shortened in the middle.

#include "platform/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace norvane {
namespace {

struct Shown {
    QString text;
    QRect box;     // frame, global
    QRect button;  // OK, global
    QRect screen;  // available area
};

// Shows `text` in the real box and reads it once it is on screen; OK then closes it.
Shown ShowRealBox(const std::string& text)
{
    Shown shown;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* b = qobject_cast<QMessageBox*>(w); b != nullptr && b->isVisible()) {
                box = b;
            }
        }
        if (box == nullptr) {
            return;
        }
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown = {box->text(), box->frameGeometry(), QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()),
                 box->screen()->availableGeometry()};
        ok->click();
    });
    ShowMessageBox(text);
    return shown;
}

TEST(RealMessageBox, AShortMessageIsShownAsItIs)
{
    const Shown shown = ShowRealBox("Cannot parse coords HELLO");
    EXPECT_EQ(shown.text, "Cannot parse coords HELLO");
    EXPECT_TRUE(shown.screen.contains(shown.box));
}

TEST(RealMessageBox, ALongMessageIsShortenedInTheMiddleToFitTwoThirdsOfTheScreen)
{
    std::string description;  // a pasted cache description: words and lines
    for (int i = 0; description.size() < 4000; ++i) {
        description += "THE CACHE IS HIDDEN NEAR THE OLD OAK " + std::to_string(i) + " ";
    }
    std::string emoji;
    for (int i = 0; i < 50000; ++i) {
        emoji += "\xF0\x9F\x98\x80";  // U+1F600, a surrogate pair in Qt's text
    }
    std::string megabyte(1 << 20, 'X');  // one word, no place to wrap
    std::string spacedMegabyte;
    while (spacedMegabyte.size() < (1u << 20)) {
        spacedMegabyte += "N 47 12.5 W 122 30.0 ";
    }
    for (const std::string* input : {&description, &emoji, &megabyte, &spacedMegabyte}) {
        const std::string message = "Cannot parse coords " + *input;
        SCOPED_TRACE(message.substr(0, 60));
        QElapsedTimer timer;
        timer.start();
        const Shown shown = ShowRealBox(message);
        const QString full = QString::fromStdString(message);
        std::printf("[          ] %zu bytes: %d characters shown in %lld ms\n", message.size(),
                    static_cast<int>(shown.text.size()), static_cast<long long>(timer.elapsed()));

        ASSERT_FALSE(shown.text.isEmpty());
        EXPECT_LE(shown.box.width(), shown.screen.width() * 2 / 3 + 2);
        EXPECT_LE(shown.box.height(), shown.screen.height() * 2 / 3 + 2);
        EXPECT_TRUE(shown.screen.contains(shown.box));
        EXPECT_TRUE(shown.screen.contains(shown.button));

        // The message as the page wrote it, with a middle part left out for "…".
        const qsizetype gap = shown.text.indexOf(QChar(0x2026));
        ASSERT_GE(gap, 0);
        EXPECT_EQ(shown.text.count(QChar(0x2026)), 1);
        EXPECT_TRUE(full.startsWith(shown.text.left(gap)));
        EXPECT_TRUE(full.endsWith(shown.text.mid(gap + 1)));
        EXPECT_TRUE(shown.text.startsWith("Cannot parse coords "));
        EXPECT_TRUE(shown.text.isValidUtf16());
        EXPECT_GT(shown.text.size(), 40);  // it keeps what fits, not a token
    }
}

}  // namespace
}  // namespace norvane
