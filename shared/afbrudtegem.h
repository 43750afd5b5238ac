#pragma once

class Prompter;

// Old files whose in-place save was cut off (the program was killed while writing) are
// kept in the recovery folder; at start each is offered back.
namespace AfbrudteGem {

void tilbyd(Prompter& prompter);

} // namespace AfbrudteGem
