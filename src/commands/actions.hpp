#pragma once
// The action codes: what the verb of a command line is reduced to.  Every
// handler and rule names an action by the canonical word of its verb.

namespace tlv {

namespace ac {
inline constexpr int NORTE = 0, SUR = 1, ESTE = 2, OESTE = 3, ENTRA = 4, SALI = 5, SUBI = 6, BAJA = 7,
                     SALIDAS = 8, ABRI = 9, CERRA = 10, LLAMA = 11, EXAMINA = 12, REGISTRA = 13, ESCUCHA = 14,
                     COGE = 15, DEJA = 16, PONE = 17, QUITA = 18, COME = 19, BEBE = 20, VISTE = 21,
                     DESVISTE = 22, INVENTARIO = 23, USA = 24, BUSCA = 25, COMPRA = 26, LISTA = 27, ROMPE = 28,
                     DECI = 29, PREGUNTA = 30, MATA = 31, MUESTRA = 32, DA = 33, AGRESIVA = 34, NORMAL = 35,
                     DEFENSIVA = 36, CONJURO_CUERDA = 37, ENTIERRA = 38, INFO = 39, AYUDA = 40, HORA = 41,
                     SISTEMA = 42, SALVA = 43, CARGA = 44, SCRIPT = 45, UNSCRIPT = 46, CREDITOS = 47,
                     HISTORIA = 48, FIN = 49, XYZZY = 50, DEBUG = 51, DESCANSA = 52, ESPERA = 53, VERSION = 54,
                     DILIGENTE = 55, NOTIFICATIVO = 56, PUNTOS = 57, STATUS = 58, COLOR = 59, HUELE = 60,
                     CANTA = 61, CAGA = 62, MEA = 63, IR = 64, PLANTA = 65, GRITA = 66, TRANQUILO = 67, OK = 68;
// Beside the game's own: a hint when stuck, and putting back the game as it
// was before the last command.
inline constexpr int PISTA = 69, DESHACER = 70;

// A verb that is not in the table.
inline constexpr int DESCONOCIDA = 100;

// The four compass moves are the first four codes.
inline constexpr bool es_brujula(int accion) { return accion >= NORTE && accion <= OESTE; }
}  // namespace ac

}  // namespace tlv
