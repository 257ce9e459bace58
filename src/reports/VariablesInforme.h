// Program-wide choice of the report to write: its kind and its variant. The report commands
// set them before the report period dialog opens; its accept handler and the report writer
// read them.
#pragma once

extern short gTipoInforme;
extern short gVarianteInforme;
