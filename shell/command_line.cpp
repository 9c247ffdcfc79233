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
    // Qt's own options are unknown to this parser and fail it; --help and --version among them
    // are still seen.
    options.parser.parse(arguments);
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

bool CheckRemainingArguments(const QStringList& arguments)
{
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
