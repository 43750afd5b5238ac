#include "afbrudtegem.h"

#include "prompter.h"
#include "textfile.h"

#include <QDir>

namespace AfbrudteGem {

void tilbyd(Prompter& prompter)
{
    for (const TextFile::CutOffWrite& cut : TextFile::cutOffWrites()) {
        const QString name = QDir::toNativeSeparators(cut.original);
        if (!prompter.askYesNo({ QStringLiteral("Gemningen af %1 blev afbrudt.").arg(name),
                QStringLiteral("Skal den tidligere udgave af filen hentes tilbage?") })) {
            TextFile::forgetCutOffWrite(cut);
            continue;
        }
        if (Status s = TextFile::restoreCutOffWrite(cut); !s)
            prompter.information(s.error()); // the copy stays for the next start
        else
            TextFile::forgetCutOffWrite(cut);
    }
}

} // namespace AfbrudteGem
