#include "screen/transcript.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "commands/analysis.hpp"
#include "platform/files.hpp"
#include "screen/text_output.hpp"
#include "support/carpeta.hpp"
#include "support/partida.hpp"
#include "world/state.hpp"

namespace tlv {
namespace {

namespace fs = std::filesystem;

class Transcripcion : public prueba::PartidaEnPantalla {
protected:
    void SetUp() override {
        PartidaEnPantalla::SetUp();
    }
    void TearDown() override {
        // The open transcript is global state, so a test that stops halfway must not hand it to
        // the next one. The folder is a member of the fixture and outlives this call, so the file
        // is closed first.
        cerrar_script();
        PartidaEnPantalla::TearDown();
    }
    // Expected texts are written with bare line feeds; this puts the carriage return before each.
    static std::string crlf(std::string s) {
        std::string o;
        for (char c : s) {
            if (c == '\n') o.push_back('\r');
            o.push_back(c);
        }
        return o;
    }
    static std::string cabecera() {
        // The virtual clock of the tests stands at noon of 2000-01-01.
        std::string sep = std::string(79, '-') + "\n";
        return "\n" + sep + "     El Poder de la Zelmarion (Script File) 12:00:00 del día 01/01/2000\n" + sep;
    }
    prueba::CarpetaTemporal carpeta;
};

TEST_F(Transcripcion, HeaderCommandsAndWrappedTextsAreReadBack) {
    ini_script("partida");
    EXPECT_EQ(salida_fichero, 1);
    EXPECT_NE(fe.salida().find("Iniciando script: partida.SCR\nOk.\n"), std::string::npos);

    std::string texto;
    // The two trailing blanks typed here do not reach the file, which has "TLV:>Mira".
    fe.teclas().teclas("Mira  \n");
    parser(texto);
    std::string largo = std::string(70, 'a') + " " + std::string(20, 'b') + "\nfin";
    escribir_texto(largo);
    // Appears on the screen but not in the expected file: system messages are not copied.
    mensaje_sistema("Barra de estado en el estilo 3.");
    // A text long enough to pause: the pause prompt stays off the file.
    std::string muchas;
    for (int i = 1; i <= 40; ++i) muchas += "linea " + std::to_string(i) + (i < 40 ? "\n" : "");
    fe.teclas().teclas("\n");
    escribir_texto(muchas);
    EXPECT_TRUE(fe.teclas().vacio());  // the pause took its key
    cierra_script_si_activo();
    EXPECT_EQ(salida_fichero, 0);

    std::string esperado = cabecera() + "\nTLV:>Mira\n" + std::string(70, 'a') + "\n" + std::string(20, 'b') +
                           "\nfin\n" + muchas + "\n" + "\n-- Fin de script.\n";
    EXPECT_EQ(prueba::leer_fichero("partida.SCR"), crlf(esperado));
    EXPECT_NE(fe.salida().find("-- Fin de script."), std::string::npos);
}

TEST_F(Transcripcion, NamesAndRefusals) {
    struct Caso {
        std::string texto;
        std::string mensaje;
        std::string fichero;  // empty: nothing created
    };
    ::mkdir("ocupado.SCR", 0755);
    // What follows the dot gives way to SCR, so ".log" has no name left and is refused. A slash is
    // dropped, which keeps "tmp/fuera" in the folder. "ocupado" fails because a directory already
    // has that file name.
    const std::vector<Caso> casos = {
        {"", "Sintaxis: SCRIPT + nombre_fichero.\n", ""},
        {"¿?", "El nombre de fichero contiene caracteres incorrectos.\n", ""},
        {".log", "El nombre de fichero contiene caracteres incorrectos.\n", ""},
        {"mi.log", "Iniciando script: mi.SCR\nOk.\n", "mi.SCR"},
        {"../fuera", "El nombre de fichero contiene caracteres incorrectos.\n", ""},
        {"tmp/fuera", "Iniciando script: tmpfuera.SCR\nOk.\n", "tmpfuera.SCR"},
        {"ocupado", "ERROR: No se ha podido inicializar script ocupado.SCR\n", ""},
    };
    for (const auto& c : casos) {
        fe.limpiar_salida();
        ini_script(c.texto);
        EXPECT_EQ(fe.salida(), c.mensaje) << c.texto;
        EXPECT_EQ(salida_fichero, c.fichero.empty() ? 0 : 1) << c.texto;
        if (!c.fichero.empty()) {
            EXPECT_TRUE(fs::is_regular_file(c.fichero)) << c.texto;
        }
        // Closed after each case, so that the next one does not start with a transcript open.
        cerrar_script();
    }
    EXPECT_FALSE(fs::exists(carpeta.ruta().parent_path() / "fuera.SCR"));
}

TEST_F(Transcripcion, ClosedTranscriptGetsNothingAndReopeningAppends) {
    ini_script("partida");
    escribir_texto("uno");
    cerrar_script();  // UNSCRIPT: no closing line
    escribir_texto("entre medias");
    cierra_script_si_activo();  // nothing open: nothing written
    EXPECT_EQ(fe.salida().find("-- Fin de script."), std::string::npos);
    ini_script("partida");
    escribir_texto("dos");
    cerrar_script();
    // The second header follows the first text, so reopening appends, and "entre medias" is in
    // neither part.
    EXPECT_EQ(prueba::leer_fichero("partida.SCR"), crlf(cabecera() + "uno\n" + cabecera() + "dos\n"));
}

// The file is the player's own transcript, in this directory: a name that
// is a symbolic link, or a FIFO, is refused, and nothing is written through
// it or waited for.
TEST_F(Transcripcion, OnlyARegularFileIsOpenedNeverALinkOrAFifo) {
    prueba::escribir_bytes("destino.txt", {'a', 'n', 't', 'e', 's', '\n'});
    fs::create_symlink("destino.txt", "enlace.SCR");
    fs::create_symlink("nuevo.txt", "colgante.SCR");
    for (const char* nombre : {"enlace", "colgante"}) {
        fe.limpiar_salida();
        ini_script(nombre);
        EXPECT_EQ(fe.salida(), "ERROR: No se ha podido inicializar script " + std::string(nombre) + ".SCR\n");
        EXPECT_EQ(salida_fichero, 0) << nombre;
    }
    EXPECT_EQ(prueba::leer_fichero("destino.txt"), "antes\n");
    EXPECT_FALSE(fs::exists("nuevo.txt"));

    ASSERT_EQ(::mkfifo("tubo.SCR", 0644), 0);
    {
        // With a reader at the other end, and without one.
        const int lector = ::open("tubo.SCR", O_RDONLY | O_NONBLOCK);
        ASSERT_GE(lector, 0);
        ini_script("tubo");
        ::close(lector);
        ASSERT_EQ(salida_fichero, 0) << "a FIFO with a reader was opened";
    }
    fe.limpiar_salida();
    ini_script("tubo");
    EXPECT_EQ(fe.salida(), "ERROR: No se ha podido inicializar script tubo.SCR\n");
    EXPECT_EQ(salida_fichero, 0);
}

// What reaches the file is text: control characters, whatever wrote them,
// leave a mark, and the file's line ends stay its own.
TEST_F(Transcripcion, NoControlCharacterReachesTheFile) {
    ini_script("limpio");
    escribir_texto("a\x1b[2Jb\a\x7f\u009bc\u0085d\u202ee\u2028f\tg\rh");
    cerrar_script();
    const std::string m = "\uFFFD";
    EXPECT_EQ(prueba::leer_fichero("limpio.SCR"),
              crlf(cabecera() + "a" + m + "[2Jb" + m + m + m + "c" + m + "d" + m + "e" + m + "f g" + m + "h\n"));
}

// A full disk: the player is told when it happens, the transcript is closed
// rather than left with holes, and the end of the program hears of it.
// (A limit on the size of the files this test writes stands in for the
// full disk.)
TEST_F(Transcripcion, AWriteThatFailsIsToldAtOnceAndClosesTheTranscript) {
    struct sigaction ignorar {}, antes {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    ::sigaction(SIGXFSZ, &ignorar, &antes);
    rlimit limite {}, antiguo {};
    ::getrlimit(RLIMIT_FSIZE, &antiguo);
    const auto hasta = [&](rlim_t bytes) {
        limite = antiguo;
        limite.rlim_cur = bytes;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    };
    const std::size_t fallidas = plat::escrituras_fallidas().size();

    // Not even the header: no "Ok.".
    hasta(0);
    ini_script("lleno");
    EXPECT_EQ(fe.salida(),
              "Iniciando script: lleno.SCR\nERROR: No se ha podido escribir en el script lleno.SCR (el fichero ha llegado\n"
              "al tamaño más grande permitido); el script queda cerrado.\n");
    EXPECT_EQ(salida_fichero, 0);

    // The header, then a text that does not fit.
    hasta(400);
    ini_script("medio");
    ASSERT_EQ(salida_fichero, 1);
    fe.limpiar_salida();
    escribir_texto(std::string(60, 'x') + "\n" + std::string(60, 'y') + "\n" + std::string(60, 'z'));
    EXPECT_EQ(salida_fichero, 0);
    EXPECT_NE(fe.salida().find("ERROR: No se ha podido escribir en el script medio.SCR"), std::string::npos)
        << fe.salida();
    // The rest of the text is still shown.
    EXPECT_NE(fe.salida().find(std::string(60, 'z')), std::string::npos) << fe.salida();

    ::setrlimit(RLIMIT_FSIZE, &antiguo);
    ::sigaction(SIGXFSZ, &antes, nullptr);
    ASSERT_EQ(plat::escrituras_fallidas().size(), fallidas + 2);
    EXPECT_EQ(plat::escrituras_fallidas().back(),
              "el script medio.SCR quedó incompleto: el fichero ha llegado al tamaño más grande permitido");
}

}  // namespace
}  // namespace tlv
