// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Prompter;

// Old files whose in-place save was cut off (the program was killed while writing) are
// kept in the recovery folder; at start each is offered back. "Ja", the default, puts the
// old file back; "Nej" keeps the file as the cut-off save left it and deletes the copy;
// "Annuller" (or closing the box) keeps both and asks again at the next start, so the copy
// goes only when the user has chosen a version.
namespace AfbrudteGem {

void tilbyd(Prompter& prompter);

} // namespace AfbrudteGem
