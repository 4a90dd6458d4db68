/*
 * Feeds a key reader the bytes a terminal sends, cut into reads at chosen places, and checks which
 * keys come out and whether something is still held. Sequences are defined first; then recibir
 * adds bytes and sacar appends the completed keys to a list. Its flag says whether to go on
 * waiting for the rest of an unfinished sequence (false) or to settle for what has come (true).
 * State kept between reads lets a sequence or a UTF-8 character arrive in pieces.
 */
#include "platform/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plat {
namespace {

constexpr int ARRIBA = 1, ABAJO = 2, INICIO = 3, REPAG = 4, F12 = 5, CINCO = 6;

LectorDeTeclas lector() {
    LectorDeTeclas l;
    // Two sequences may stand for one key.
    l.definir("\033OA", ARRIBA);
    l.definir("\033[A", ARRIBA);
    l.definir("\033[B", ABAJO);
    l.definir("\033[1~", INICIO);
    l.definir("\033[5~", REPAG);
    l.definir("\033[24~", F12);
    // One sequence the start of another: the longer one wins when it comes.
    l.definir("\033[5", CINCO);
    return l;
}

// The flag keeps characters and special keys apart, so special key 1 does not equal character 1.
TeclaLeida letra(char32_t c) { return {false, static_cast<int>(c)}; }
TeclaLeida especial(int codigo) { return {true, codigo}; }

// Each read is handed over as it came; after each, the keys it completed
// are taken.  What is still held at the end is waited for or not.
TEST(TerminalKeys, KeysComeWholeFromReadsOfAnySize) {
    struct Caso {
        const char* que;
        std::vector<std::string> lecturas;
        bool esperado_el_resto;
        std::vector<TeclaLeida> teclas;
        bool a_medias;
    } casos[] = {
        {"letters, accents and a euro, all at once", {"añ€z"}, false,
         {letra(U'a'), letra(U'ñ'), letra(U'€'), letra(U'z')}, false},
        {"a sequence among letters", {"ab\033OAc"}, false,
         {letra(U'a'), letra(U'b'), especial(ARRIBA), letra(U'c')}, false},
        {"two sequences and a letter in one read", {"\033[A\033[Bx"}, false,
         {especial(ARRIBA), especial(ABAJO), letra(U'x')}, false},
        {"a sequence cut between two reads", {"x\033[", "B"}, false, {letra(U'x'), especial(ABAJO)}, false},
        {"a character cut between two reads", {"\xC3", "\xB1"}, false, {letra(U'ñ')}, false},
        {"the longest sequence that matches", {"\033[24~\033[1~"}, false, {especial(F12), especial(INICIO)}, false},
        {"the start of a longer one, held", {"\033[5"}, false, {}, true},
        {"the start of a longer one, taken once waited for", {"\033[5"}, true, {especial(CINCO)}, false},
        {"the longer one when it comes", {"\033[5", "~"}, false, {especial(REPAG)}, false},
        {"Esc alone is held, as a sequence may follow", {"\033"}, false, {}, true},
        {"Esc alone once waited for", {"\033"}, true, {letra(U'\033')}, false},
        {"Esc and a letter no sequence goes on with: at once", {"\033m"}, false,
         {letra(U'\033'), letra(U'm')}, false},
        {"a sequence it does not know: its bytes as they are", {"\033[1;5A"}, false,
         {letra(U'\033'), letra(U'['), letra(U'1'), letra(U';'), letra(U'5'), letra(U'A')}, false},
        {"a bad byte is dropped alone", {"a\xFF" "b"}, false, {letra(U'a'), letra(U'b')}, false},
    };
    // In the unknown sequence, \033[1 could still become \033[1~ until the semicolon rules it out;
    // then Esc is given alone and the bytes after it are read afresh as letters.
    for (const Caso& c : casos) {
        LectorDeTeclas l = lector();
        std::vector<TeclaLeida> teclas;
        for (const std::string& lectura : c.lecturas) {
            l.recibir(lectura);
            // The list is not emptied between reads, so it shows the order over the whole case.
            l.sacar(false, teclas);
        }
        // With \033[5, the calls above give nothing, as ~ may follow; this one gives CINCO and
        // leaves nothing held.
        if (c.esperado_el_resto) l.sacar(true, teclas);
        EXPECT_EQ(teclas, c.teclas) << c.que;
        EXPECT_EQ(l.a_medias(), c.a_medias) << c.que;
    }
}

TEST(TerminalKeys, ASequenceDefinedAgainTakesItsNewKey) {
    LectorDeTeclas l = lector();
    // Redefining one sequence leaves the key's other one, \033[A, still giving ARRIBA.
    l.definir("\033OA", F12);
    l.recibir("\033OA\033[A");
    std::vector<TeclaLeida> teclas;
    l.sacar(false, teclas);
    EXPECT_EQ(teclas, (std::vector<TeclaLeida>{especial(F12), especial(ARRIBA)}));
}

}  // namespace
}  // namespace plat
