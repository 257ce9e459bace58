// Program-wide state of the listing run shared with the commands that start a listing.
#pragma once

// The listing being run (or about to run): set by the commands and by the run itself.
extern short gNumeroListado;
// The option dialog of the listing being prepared was cancelled: the listing is not run.
extern bool gCancelado;
