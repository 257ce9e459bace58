// A small herd for the listings of pregnancy checks, farrowings, lactations, drying and
// weaning, seen on 30 June 2026 (the period 1 April to 30 June 2026): a female in every state
// those listings tell apart. Who is where, and why:
//
//  id  name  state on 30 June 2026
//  10  C10   sow, farrowed (parity 2) 10 Apr, litter weaned 1 May, served 6 May, checked
//            pregnant 1 Jun (26 days)
//  11  C11   sow, farrowed parity 9 on 1 Apr (weaned 22 Apr) and parity 10 on 20 Jun (L30): in milk;
//            fostered 2 piglets out to C12 on 22 Jun, one piglet died 25 Jun; milk 9.5 l on 25 Jun
//  12  C12   sow, farrowed parity 1 on 10 Jun: in milk, 2 piglets fostered in; milk 8 l on 15 Jun
//            and 12 l on 25 Jun; served 12 Jun, checked pregnant 28 Jun (16 days): dries 5 Aug
//  13  C13   sow (alternate id ALT13), farrowed parity 3 on 1 Mar, never weaned: in milk; served
//            20 Mar, checked pregnant 15 Apr (26 days): expected 12 Jul, dries 13 May
//  14  C14   sow, farrowed parity 2 on 1 Feb, never weaned: in milk, 10 l on 1 Mar; served 20 Feb,
//            checked pregnant 20 Mar (28 days): expected 14 Jun, dries 15 Apr
//  15  C15   sow, farrowed parity 1 on 5 Mar, dried off 20 Apr, culled 15 May; milk 7 l on 25 Mar
//            and 5 l on 15 Apr, body condition 2 on 18 Apr
//  16  C16   sow served 1 Jun, left the farm on 30 Jun (gone on the listing date)
//  17  C17   sow served 1 May, aborted 10 Jun
//  20  N20   gilt served 5 Jun by V1, not checked; weighed 110 kg on 1 May and 125 kg on 1 Jun
//  21  N21   gilt served 1 May, checked pregnant 28 May (27 days)
//  22  N22   gilt served 10 Apr, checked empty 5 May, served again 20 May by V2, not checked
//  23  N23   gilt never served
//   1  V1, 2 V2: boars; 30 L30 and 31 L31, male piglets of C11's last litter
#pragma once

#include <QDate>

namespace db {
class Conexion;
}

namespace rebano_gestacion {

// The listing date and period of the herd.
inline QDate dia() { return QDate(2026, 6, 30); }
inline QDate inicio() { return QDate(2026, 4, 1); }

void crear(db::Conexion& c);

} // namespace rebano_gestacion
