// norvane's own command-line options (--help, --version), with Qt's own options left to Qt.

#include "shell/command_line.h"

#include "norvane_release.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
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
            QStringLiteral("Norvane %1: an exact coordinate calculator for geocachers.\n"
                           "Opens the calculator window; each page keeps its last inputs.\n"
                           "For scripts and batches use norvane-cli.")
                .arg(QString::fromUtf8(NorvaneVersion)));
        parser.addOption(help);
        parser.addOption(version);
    }

    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Show this help and exit.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Show the version and exit.")};
};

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
    Options options;
    // Qt's options and their values are left to Qt. Anything else unknown fails the parse, but
    // --help and --version among it are still seen.
    options.parser.parse(WithoutQtOptions(arguments));
    if (options.parser.isSet(options.help)) {
        // Without an application object the parser cannot know the program's name and writes a
        // placeholder in its usage line.
        QString text = options.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("norvane"));
        text += QStringLiteral(
            "\nQt's own options, such as -platform and -style, are accepted too.\n"
            "See norvane(1).\n");
        Print(stdout, text);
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
        return true;
    }
    // Named as typed: the first argument that is neither of our two options.
    const QStringList ours = {QStringLiteral("-h"), QStringLiteral("--help"), QStringLiteral("-v"),
                              QStringLiteral("--version")};
    QString offending;
    for (qsizetype i = 1; i < arguments.size() && offending.isEmpty(); ++i) {
        if (!ours.contains(arguments[i])) offending = arguments[i];
    }
    const bool option = offending.size() > 1 && offending.startsWith(QLatin1Char('-'));
    Print(stderr, QStringLiteral("norvane: %1 '%2' (see norvane --help)\n")
                      .arg(option ? QStringLiteral("unknown option") : QStringLiteral("unexpected argument"),
                           offending));
    return false;
}

}  // namespace norvane
