// How the workstation identifies animals in lists: 2 by name (`Nombre`), any other value by
// number. Start-up and the animal window set it to 2; the lists read it.
#pragma once

extern int gTipoIdentificacion;
