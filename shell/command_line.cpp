// norvane's own command-line options (--help, --version, --lang), with Qt's own options left to Qt.

#include "shell/command_line.h"

#include "platform/window_language.h"

#include "norvane_release.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace norvane {
namespace {

struct Options {
    Options()
    {
        // "-reverse" is Qt's option, not -r -e -v ...: a word after one dash is one option name.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            WindowText(QT_TRANSLATE_NOOP("Norvane",
                                         "Norvane %1: an exact coordinate calculator for geocachers.\n"
                                         "Opens the calculator window; each page keeps its last inputs.\n"
                                         "For scripts and batches use norvane-cli."))
                .arg(QString::fromUtf8(NorvaneVersion)));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(lang);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            WindowText(QT_TRANSLATE_NOOP("Norvane", "Show this help and exit."))};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               WindowText(QT_TRANSLATE_NOOP("Norvane", "Show the version and exit."))};
    QCommandLineOption lang{
        QStringLiteral("lang"),
        WindowText(QT_TRANSLATE_NOOP("Norvane",
                                     "Show the window in LANG for this run: de or en (default: the "
                                     "language of the user's locale).")),
        QStringLiteral("LANG")};
};

// The language --lang names ("" when none is given), from a parse that may have failed otherwise.
QString RequestedLanguageOf(const Options& options)
{
    return options.parser.isSet(options.lang) ? options.parser.value(options.lang).trimmed().toLower()
                                              : QString();
}

// Whether `language` (as --lang gives it) is English or has a translation.
bool KnownLanguage(const QString& language)
{
    return language.isEmpty() || language == QLatin1String("en") || HasWindowLanguage(language);
}

// Qt's own options for a widgets program: those of QGuiApplication, QApplication and the X11
// plugin (some taken only where that plugin runs), as Qt 6 takes them: after one dash or two,
// with the value as the next argument, and for the three marked also as "-name=value".
struct QtOption {
    const char* name;
    bool takesValue;
    bool takesEqualsForm;
};
// clang-format off
constexpr QtOption QtOptions[] = {
    {"platform",           true,  false},
    {"platformpluginpath", true,  false},
    {"platformtheme",      true,  false},
    {"plugin",             true,  false},
    {"qwindowgeometry",    true,  false},
    {"qwindowicon",        true,  false},
    {"qwindowtitle",       true,  false},
    {"reverse",            false, false},
    {"session",            true,  false},
    {"testability",        false, false},
    {"style",              true,  true},
    {"stylesheet",         true,  true},
    {"widgetcount",        false, false},
    {"qdevel",             false, false},
    {"qdebug",             false, false},
    {"qmljsdebugger",      true,  true},
    {"display",            true,  false},
    {"geometry",           true,  false},
    {"title",              true,  false},
    {"icon",               true,  false},
    {"name",               true,  false},
    {"visual",             true,  false},
    {"nograb",             false, false},
    {"dograb",             false, false},
};
// clang-format on

// The arguments without Qt's options and their values, in order (the program's name kept). Qt
// takes them wherever they stand, also after "--".
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (i == 0 || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            rest << argument;
            continue;
        }
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        bool qts = false;
        for (const QtOption& option : QtOptions) {
            const QLatin1String optionName(option.name);
            if (name == optionName) {
                if (option.takesValue) ++i;  // the value, when there is one
                qts = true;
                break;
            }
            if (option.takesEqualsForm && name.startsWith(QString(optionName) + QLatin1Char('='))) {
                qts = true;
                break;
            }
        }
        if (!qts) rest << argument;
    }
    return rest;
}

void Print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

std::optional<int> AnswerInformationOptions(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // The help is written in the window's language: the parse that finds --lang comes first.
    const QStringList ours = WithoutQtOptions(arguments);
    std::optional<QCoreApplication> qtTexts;  // Qt's own words of the help ("Usage:", "Options:")
    {
        Options first;
        first.parser.parse(ours);
        const QString language = ChosenLanguage(RequestedLanguageOf(first));
        if (first.parser.isSet(first.help) && !language.isEmpty()) {
            static int qtArgc = 1;
            static char qtName[] = "norvane";
            static char* qtArgv[] = {qtName, nullptr};
            qtTexts.emplace(qtArgc, qtArgv);
            SetWindowLanguage(language);
        }
    }
    Options options;
    // Qt's options and their values are left to Qt. Anything else unknown fails the parse, but
    // --help and --version among it are still seen.
    options.parser.parse(ours);
    if (options.parser.isSet(options.help)) {
        // Without an application object the parser cannot know the program's name and writes a
        // placeholder in its usage line.
        QString text = options.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("norvane"));
        text += WindowText(
            QT_TRANSLATE_NOOP("Norvane",
                              "\nQt's own options, such as -platform and -style, are accepted too.\n"
                              "See norvane(1).\n"));
        Print(stdout, text);
        SetWindowLanguage(QString());
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (options.parser.isSet(options.version)) {
        Print(stdout, QStringLiteral("norvane %1\n").arg(QString::fromUtf8(NorvaneVersion)));
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    return std::nullopt;
}

bool CheckRemainingArguments(const QStringList& allArguments)
{
    // What Qt left of its own options does nothing here, as in any Qt program (-display where
    // the X11 plugin does not run).
    const QStringList arguments = WithoutQtOptions(allArguments);
    Options options;
    if (options.parser.parse(arguments) && options.parser.positionalArguments().isEmpty()) {
        const QString language = RequestedLanguageOf(options);
        if (KnownLanguage(language)) return true;
        Print(stderr, WindowText(QT_TRANSLATE_NOOP(
                                     "Norvane", "norvane: no translation into '%1' (see norvane --help)\n"))
                          .arg(language));
        return false;
    }
    // Named as typed: the first argument that is neither of our two options.
    const QStringList ours = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
                              QStringLiteral("--version")};
    QString offending;
    const QStringList langForms = {QStringLiteral("-lang"), QStringLiteral("--lang")};
    for (qsizetype i = 1; i < arguments.size() && offending.isEmpty(); ++i) {
        if (langForms.contains(arguments[i])) {
            ++i;  // its value
        } else if (!ours.contains(arguments[i]) && !arguments[i].startsWith(QLatin1String("--lang=")) &&
                   !arguments[i].startsWith(QLatin1String("-lang="))) {
            offending = arguments[i];
        }
    }
    if (offending.isEmpty()) {
        // Nothing stray: --lang without its value.
        Print(stderr, WindowText(QT_TRANSLATE_NOOP("Norvane", "norvane: %1 (see norvane --help)\n"))
                          .arg(options.parser.errorText()));
        return false;
    }
    const bool option = offending.size() > 1 && offending.startsWith(QLatin1Char('-'));
    Print(stderr, WindowText(QT_TRANSLATE_NOOP("Norvane", "norvane: %1 '%2' (see norvane --help)\n"))
                      .arg(option ? WindowText(QT_TRANSLATE_NOOP("Norvane", "unknown option"))
                                  : WindowText(QT_TRANSLATE_NOOP("Norvane", "unexpected argument")),
                           offending));
    return false;
}

QString RequestedLanguage(const QStringList& allArguments)
{
    Options options;
    options.parser.parse(WithoutQtOptions(allArguments));
    return RequestedLanguageOf(options);
}

QString ChosenLanguage(const QString& requested)
{
    return ChooseWindowLanguage(QLocale::system().uiLanguages(), requested);
}

}  // namespace norvane
