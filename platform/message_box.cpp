// The message presenter: every message the program shows, a modal box unless tests replace it.

#include "platform/message_box.h"

#include "platform/win_app.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QShowEvent>
#include <QString>
#include <QStyle>

#include <algorithm>
#include <limits>
#include <utility>

namespace norvane {
namespace {

MessagePresenter& CurrentPresenter()
{
    static MessagePresenter presenter;
    return presenter;
}

// `text` shortened to `kept` characters, the first half and the last half kept and "…" between
// them; a surrogate pair is never cut.
QString ElideMiddle(const QString& text, qsizetype kept)
{
    if (kept >= text.size()) {
        return text;
    }
    qsizetype head = (kept + 1) / 2;
    qsizetype tail = kept - head;
    if (head > 0 && text.at(head - 1).isHighSurrogate()) {
        --head;
    }
    if (tail > 0 && text.at(text.size() - tail).isLowSurrogate()) {
        --tail;
    }
    return text.left(head) + QChar(0x2026) + text.right(tail);
}

// The warning box, kept to about two thirds of the screen so that it can be read and its button
// reached whatever the message quotes (a pasted page of text, a megabyte). Qt sizes a message box
// when it is shown; if that size is too large, the text is shortened in the middle, about as much
// as needed and no more, before the box reaches the screen.
class FittingMessageBox : public QMessageBox {
public:
    FittingMessageBox(const QString& title, const QString& text, QWidget* owner)
        : QMessageBox(QMessageBox::Warning, title, QString(), QMessageBox::Ok, owner), text_(text)
    {
        ensurePolished();
        // Qt lays out a long text several times while it sizes the box, which takes long for
        // thousands of characters. So the text is cut beforehand to what the label shows where
        // Qt usually puts it (wrapped at half the screen's width, at most 500 pixels, beside the
        // icon), measured with the font's own line breaking; the box checks it when shown.
        const QFontMetrics metrics(font());
        setText(QStringLiteral("X"));
        const int chrome = sizeHint().height() - metrics.lineSpacing();
        const int icon = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        const int lineWidth = std::min(Area().width() / 2, 500) - icon - 4 * metrics.averageCharWidth();
        // A first cut, generous by far, spares the measuring a megabyte: the characters of the
        // narrowest kind that fill two thirds of the screen.
        const qsizetype perLine =
            Area().width() * 2 / 3 / std::max(1, metrics.horizontalAdvance(QLatin1Char('.')));
        const qsizetype lines = MaxHeight() / std::max(1, metrics.lineSpacing());
        const qsizetype generous = std::min(text_.size(), std::max<qsizetype>(64, perLine * lines));
        setText(ElideMiddle(text_, LongestFitting(generous, lineWidth, MaxHeight() - chrome)));
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // sizes the box for its text
        if (Fits()) {
            return;
        }
        // Qt placed the text otherwise than expected: measure again in the label as it stands,
        // twice, since the box's width can change with the text (a long word widens it); then
        // check on the real box and trim until it fits.
        qsizetype kept = text().size();
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        for (int pass = 0; pass < 2 && label != nullptr; ++pass) {
            layout()->activate();
            const int room = MaxHeight() - (height() - label->contentsRect().height());
            kept = LongestFitting(std::min(kept, text_.size()), label->contentsRect().width(), room);
            setText(ElideMiddle(text_, kept));  // Qt resizes the shown box at once
        }
        while (kept > 0 && !Fits()) {
            kept = kept * 9 / 10;
            setText(ElideMiddle(text_, kept));
        }
        adjustPosition(parentWidget());  // centred again for its final size
    }

private:
    QRect Area() const
    {
        const QScreen* where = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
        return where != nullptr ? where->availableGeometry() : QRect(0, 0, 1024, 768);
    }

    // The largest height the box may have: two thirds of the screen, less a title bar (the window
    // frame is not known before the box is on screen).
    int MaxHeight() const
    {
        return Area().height() * 2 / 3 - style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    }

    bool Fits() const { return width() <= Area().width() * 2 / 3 && height() <= MaxHeight(); }

    // The most characters, at most `upper`, whose middle elision fits `width` x `height` pixels
    // in the box's font, wrapped at blanks: one text layout per step.
    qsizetype LongestFitting(qsizetype upper, int width, int height) const
    {
        const QFontMetrics metrics(font());
        const auto fits = [&](qsizetype kept) {
            const QRect needed =
                metrics.boundingRect(QRect(0, 0, width, std::numeric_limits<int>::max() / 2),
                                     Qt::AlignLeft | Qt::TextWordWrap, ElideMiddle(text_, kept));
            return needed.width() <= width && needed.height() <= height;
        };
        if (fits(upper)) {
            return upper;
        }
        qsizetype fitting = 0;
        qsizetype tooLong = upper;
        while (fitting + 1 < tooLong) {
            const qsizetype kept = fitting + (tooLong - fitting) / 2;
            (fits(kept) ? fitting : tooLong) = kept;
        }
        return fitting;
    }

    QString text_;
};

void ShowRealBox(QWidget* owner, const std::string& title, const std::string& text)
{
    FittingMessageBox box(QString::fromStdString(title), QString::fromStdString(text), owner);
    box.exec();
}

}  // namespace

MessagePresenter SetMessagePresenter(MessagePresenter presenter)
{
    return std::exchange(CurrentPresenter(), std::move(presenter));
}

void ShowMessageBox(const std::string& text)
{
    const CWinApp* app = AfxGetApp();
    const std::string title = app != nullptr ? app->AppName() : std::string();
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) {
        owner = QApplication::activeWindow();
    }
    // Copy: a presenter may replace itself while it runs.
    const MessagePresenter presenter = CurrentPresenter();
    if (presenter) {
        presenter(owner, title, text);
    } else {
        ShowRealBox(owner, title, text);
    }
}

}  // namespace norvane
