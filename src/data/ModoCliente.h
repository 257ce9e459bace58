// The client mode of the installation (the variants made for the client firm): when it is on,
// nobody reaches the main window without the external login. Set at start-up from the
// installation settings.
#pragma once

extern bool gModoNubrecia;
