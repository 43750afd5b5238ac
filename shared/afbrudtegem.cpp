// SPDX-License-Identifier: GPL-3.0-or-later
#include "afbrudtegem.h"

#include "platform/paths.h"
#include "prompter.h"
#include "textfile.h"

namespace AfbrudteGem {

void tilbyd(Prompter& prompter)
{
    // Each cut-off save is asked about separately, in the order cutOffWrites() gives them.
    for (const TextFile::CutOffWrite& cut : TextFile::cutOffWrites()) {
        const QString question
            = QStringLiteral("Gemningen af %1 blev afbrudt.\n"
                             "Skal den tidligere udgave af filen hentes tilbage?\n\n"
                             "Ja lægger den tidligere udgave tilbage.\n"
                             "Nej beholder filen, som den er nu, og sletter den tidligere "
                             "udgave.\n"
                             "Annuller gemmer begge til næste start.")
                  .arg(Paths::shown(cut.original));
        switch (prompter.askYesNoCancel(question)) {
        case Prompter::Answer::Yes:
            // forgetCutOffWrite runs only when the restore succeeded; on failure the user sees the
            // error text.
            if (Status s = TextFile::restoreCutOffWrite(cut); !s)
                prompter.information(s.error()); // the copy stays for the next start
            else
                TextFile::forgetCutOffWrite(cut);
            break;
        case Prompter::Answer::No:
            // "Nej" drops the saved copy and leaves the file as the interrupted save wrote it.
            TextFile::forgetCutOffWrite(cut);
            break;
        // Nothing is touched, so cutOffWrites() still lists this save and the same question
        // returns at the next start.
        case Prompter::Answer::Cancel:
            break;
        }
    }
}

} // namespace AfbrudteGem
