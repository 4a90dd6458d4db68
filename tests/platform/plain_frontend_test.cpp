#include "platform/plain_frontend.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/memory_frontend.hpp"

namespace plat {
namespace {

// What plain mode writes is text: a control character that got as far as
// the console (a C1 control, a change of direction, a line separator)
// leaves a mark in the output, and the C0 ones are blanks there already.
TEST(PlainOutput, NoControlCharacterReachesTheOutput) {
    MemoryFrontend fe;
    fe.set_plano(true);
    fe.instalar();
    fe.console().cputs("a\u009b[2Jb\u0085c\u202ed\u2028e\x1b" "f\a\n");
    EXPECT_EQ(fe.salida(), "a\uFFFD[2Jb\uFFFDc\uFFFDd\uFFFDe f\n");
}

// A line with no end in sight is read in bounded memory: what is kept of
// it is BYTES_POR_LINEA bytes, the rest up to its line break is dropped,
// and the next line is read whole.
TEST(PlainInput, AnOverlongLineKeepsOnlyItsBeginningAndTheNextLineIsWhole) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const std::string larga(200000, 'x');
    std::FILE* tubo = ::fdopen(p[0], "r");
    PlainKeyboard kb(tubo, nullptr, true);
    // Written from another process: the pipe holds less than the line.
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(p[0]);
        const std::string todo = larga + "\r\nmira\r\n";
        std::size_t hecho = 0;
        while (hecho < todo.size()) {
            const ssize_t n = ::write(p[1], todo.data() + hecho, todo.size() - hecho);
            if (n <= 0) ::_exit(1);
            hecho += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(p[1]);
    EXPECT_EQ(kb.leer_linea(), std::string(BYTES_POR_LINEA, 'x'));
    EXPECT_EQ(kb.leer_linea(), "mira");
    EXPECT_THROW(kb.leer_linea(), FinDeEntrada);
    int estado = 0;
    ::waitpid(hijo, &estado, 0);
    std::fclose(tubo);
}

}  // namespace
}  // namespace plat
