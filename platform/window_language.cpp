// The window's language: the loaded translation, the language rule and the text look-up.

#include "platform/window_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

namespace norvane {
namespace {

struct TextPattern {
    const char* english;
    QRegularExpression match;
    int fixedLength;       // characters outside the variable parts: the more, the more specific
    QString longestFixed;  // a text without it cannot match: a quick test before the expression
};

struct LanguageState {
    QString language;
    std::unique_ptr<QTranslator> ours;
    std::unique_ptr<QTranslator> qts;
    std::vector<TextPattern> patterns;
};

LanguageState& State()
{
    static LanguageState state;
    return state;
}

// A text nested in a text is a short caption or a quoted input: three levels are plenty, and
// the limit keeps a pathological text from recursing far.
constexpr int MaxNesting = 3;

QString ResourceOf(const QString& language)
{
    return QStringLiteral(":/i18n/norvane_%1.qm").arg(language);
}

// The language part of a tag such as "de-DE" or "de_AT".
QString LanguagePart(const QString& tag)
{
    const qsizetype end = tag.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    return (end < 0 ? tag : tag.left(end)).toLower();
}

void Uninstall(std::unique_ptr<QTranslator>& translator)
{
    if (translator != nullptr && QCoreApplication::instance() != nullptr) {
        QCoreApplication::removeTranslator(translator.get());
    }
    translator.reset();
}

QString Whole(const QString& english, int depth);

// A text translated whole, or else as a list of texts joined by ", " ("2 coordinates, 1 formula",
// "Point B, Azimuth B"), each item translated or kept.
QString Translated(const QString& english, int depth)
{
    const QString whole = Whole(english, depth);
    if (whole != english || depth >= MaxNesting || !english.contains(QStringLiteral(", "))) return whole;
    QStringList items = english.split(QStringLiteral(", "));
    for (QString& item : items) item = Whole(item, depth + 1);
    return items.join(QStringLiteral(", "));
}

QString Whole(const QString& english, int depth)
{
    LanguageState& state = State();
    if (state.ours == nullptr || english.isEmpty()) return english;
    const QByteArray key = english.toUtf8();
    const QString exact = state.ours->translate(WindowTextContext, key.constData());
    if (!exact.isEmpty()) return exact;
    if (depth >= MaxNesting) return english;
    for (const TextPattern& pattern : state.patterns) {
        if (!english.contains(pattern.longestFixed)) continue;
        const QRegularExpressionMatch found = pattern.match.match(english);
        if (!found.hasMatch()) continue;
        const QString translation = state.ours->translate(WindowTextContext, pattern.english);
        if (translation.isEmpty()) continue;
        QString out;
        for (qsizetype i = 0; i < translation.size(); ++i) {
            const QChar c = translation[i];
            if (c == QLatin1Char('%') && i + 1 < translation.size() &&
                translation[i + 1] >= QLatin1Char('1') && translation[i + 1] <= QLatin1Char('9')) {
                const int n = translation[i + 1].digitValue();
                if (n <= found.lastCapturedIndex()) out += Translated(found.captured(n), depth + 1);
                ++i;
            } else {
                out += c;
            }
        }
        return out;
    }
    return english;
}

}  // namespace

QString ChooseWindowLanguage(const QStringList& uiLanguages, const QString& requested)
{
    const QStringList wanted = requested.isEmpty() ? uiLanguages : QStringList{requested};
    for (const QString& tag : wanted) {
        const QString language = LanguagePart(tag);
        if (language == QLatin1String("en")) return QString();
        if (!language.isEmpty() && HasWindowLanguage(language)) return language;
    }
    return QString();
}

bool HasWindowLanguage(const QString& language)
{
    return !language.isEmpty() && QFile::exists(ResourceOf(language));
}

bool SetWindowLanguage(const QString& requested)
{
    LanguageState& state = State();
    const QString language = requested.toLower() == QLatin1String("en") ? QString() : requested.toLower();
    Uninstall(state.ours);
    Uninstall(state.qts);
    state.language.clear();
    if (language.isEmpty()) return true;

    auto ours = std::make_unique<QTranslator>();
    if (!ours->load(ResourceOf(language))) return false;
    auto qts = std::make_unique<QTranslator>();
    if (!qts->load(QStringLiteral("qtbase_") + language,
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qts.reset();  // Qt's own dialogs and menus then stay English
    }
    if (QCoreApplication::instance() != nullptr) {
        if (qts != nullptr) QCoreApplication::installTranslator(qts.get());
        QCoreApplication::installTranslator(ours.get());
    }
    state.ours = std::move(ours);
    state.qts = std::move(qts);
    state.language = language;
    return true;
}

QString WindowLanguage()
{
    return State().language;
}

void AddTextPatterns(const char* const* patterns, std::size_t count)
{
    std::vector<TextPattern>& known = State().patterns;
    for (std::size_t i = 0; i < count; ++i) {
        const QString english = QString::fromUtf8(patterns[i]);
        if (std::any_of(known.begin(), known.end(),
                        [&](const TextPattern& p) { return english == QString::fromUtf8(p.english); })) {
            continue;
        }
        QString expression = QStringLiteral("^");
        QString longest;
        int fixed = 0;
        qsizetype literalStart = 0;
        for (qsizetype at = 0; at < english.size(); ++at) {
            if (english[at] == QLatin1Char('%') && at + 1 < english.size() &&
                english[at + 1] >= QLatin1Char('1') && english[at + 1] <= QLatin1Char('9')) {
                const QString literal = english.mid(literalStart, at - literalStart);
                expression += QRegularExpression::escape(literal) + QStringLiteral("(.+?)");
                fixed += static_cast<int>(literal.size());
                if (literal.size() > longest.size()) longest = literal;
                literalStart = at + 2;
                ++at;
            }
        }
        const QString tail = english.mid(literalStart);
        expression += QRegularExpression::escape(tail) + QStringLiteral("$");
        fixed += static_cast<int>(tail.size());
        if (tail.size() > longest.size()) longest = tail;
        known.push_back(TextPattern{
            patterns[i], QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
            fixed, longest});
    }
    std::stable_sort(known.begin(), known.end(), [](const TextPattern& a, const TextPattern& b) {
        return a.fixedLength > b.fixedLength;
    });
}

QString WindowText(const QString& english)
{
    return Translated(english, 0);
}

QString WindowText(const char* english)
{
    return english == nullptr ? QString() : Translated(QString::fromUtf8(english), 0);
}

std::string WindowTextUtf8(const std::string& english)
{
    if (State().ours == nullptr) return english;
    return Translated(QString::fromStdString(english), 0).toStdString();
}

std::string WindowTranslationUtf8(const char* english)
{
    const LanguageState& state = State();
    if (state.ours == nullptr || english == nullptr || english[0] == '\0')
        return english != nullptr ? english : "";
    const QString exact = state.ours->translate(WindowTextContext, english);
    return exact.isEmpty() ? std::string(english) : exact.toStdString();
}

std::string WindowTextLinesUtf8(const std::string& english)
{
    if (State().ours == nullptr) return english;
    std::string out;
    out.reserve(english.size());
    std::size_t start = 0;
    while (start <= english.size()) {
        const std::size_t end = std::min(english.find('\n', start), english.size());
        out += WindowTextUtf8(english.substr(start, end - start));
        if (end == english.size()) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}

}  // namespace norvane
