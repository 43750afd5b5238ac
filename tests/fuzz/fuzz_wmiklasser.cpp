// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the WMI class list the class lister writes: any file loads into the
// drop-down list without harm, and a script is only asked for under a name that keeps it
// inside the WMI folder; any other name is refused with a message.

#include "fuzzsupport.h"
#include "support/fakeprompter.h"
#include "workbench/wmi/wmigenerator.h"
#include "workbench/wmi/wmihost.h"

#include <QDir>

namespace {

class Host : public WmiHost {
public:
    QString mappe;
    QStringList started; // the first argument of every generator run
    QString wmiMappe() const override { return mappe; }
    int openFile(const QString&, const QStringList& arguments, const QString& folder) override
    {
        Fuzz::check(folder == mappe, "a generator runs outside the WMI folder");
        started.append(arguments.value(0));
        return 0; // not started: nothing waits for a script
    }
    void showFolder(const QString&) override { }
    void refreshFiles() override { }
    void wmiFolderMissing() override { Fuzz::fail("the WMI folder went missing"); }
    void openDocument(const QString&) override { Fuzz::fail("a script opened unasked"); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WmiStier stier;
    stier.classFile = Fuzz::scratch(QStringLiteral("classes.txt"));
    stier.udskrivFile = Fuzz::scratch(QStringLiteral("udskriv.vbs"));
    stier.udskrivFileHTML = Fuzz::scratch(QStringLiteral("udskrivhtml.vbs"));
    Fuzz::writeFile(stier.classFile, Fuzz::bytes(data, size));
    if (!QFileInfo(stier.udskrivFile).isFile()) {
        Fuzz::writeFile(stier.udskrivFile, "' generator\r\n");
        Fuzz::writeFile(stier.udskrivFileHTML, "' generator\r\n");
    }
    Host host;
    host.mappe = Fuzz::scratch(QStringLiteral("wmi"));
    QDir().mkpath(host.mappe);
    FakePrompter prompter;
    WmiGenerator generator(stier, host, prompter);

    Fuzz::check(generator.kanIndlaese(), "a class list that is there cannot be loaded");
    generator.indlaesClasses();
    const QStringList klasser = generator.klasser();
    Fuzz::check(!klasser.isEmpty() && klasser.first() == WmiGenerator::vaelgTekst(),
        "the list does not start with the prompt");
    Fuzz::check(!generator.kanIndlaese(), "a loaded list can be loaded again");
    for (qsizetype i = 1; i < klasser.size(); ++i) {
        const QString& k = klasser.at(i);
        Fuzz::check(!k.isEmpty() && k == k.trimmed(), "a blank or untrimmed class");
        Fuzz::check(!k.contains(u'\n') && !k.contains(u'\r'), "a class spans lines");
    }

    // Only the first few: each asks the file system, and they are all handled alike.
    const int positions = int(qMin<qsizetype>(klasser.size(), 16));
    for (int p = 0; p <= positions; ++p) {
        const auto slags = p % 2 ? WmiGenerator::Slags::Html : WmiGenerator::Slags::Script;
        Fuzz::check(generator.kanSkrive(p, slags) == (p > 0 && p < klasser.size()),
            "the write button's state is wrong");
        const qsizetype runs = host.started.size();
        const qsizetype messages = prompter.asked.size();
        generator.skrivScript(p, slags);
        Fuzz::check(!generator.venter(), "waiting for a script never started");
        if (p == 0 || p >= klasser.size()) {
            Fuzz::check(host.started.size() == runs && prompter.asked.size() == messages,
                "the prompt or a missing place did something");
            continue;
        }
        const QString& k = klasser.at(p);
        if (WmiGenerator::gyldigtKlassenavn(k)) {
            Fuzz::check(host.started.size() == runs + 1 && host.started.last() == k,
                "a valid class did not reach the generator");
            const QFileInfo vbs(generator.vbsFile());
            Fuzz::check(vbs.absolutePath() == QFileInfo(host.mappe).absoluteFilePath()
                    && vbs.fileName() == k + QStringLiteral(".vbs"),
                "the script is awaited outside the WMI folder");
        } else {
            Fuzz::check(host.started.size() == runs, "an invalid class reached the generator");
            Fuzz::check(
                prompter.asked.size() == messages + 1 && prompter.asked.last().text.contains(k),
                "an invalid class was refused without naming it");
        }
    }
    return 0;
}
