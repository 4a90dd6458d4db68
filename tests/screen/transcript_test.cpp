#include "screen/transcript.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "commands/analysis.hpp"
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
        cerrar_script();
        PartidaEnPantalla::TearDown();
    }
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
    fe.teclas().teclas("Mira  \n");
    parser(texto);
    std::string largo = std::string(70, 'a') + " " + std::string(20, 'b') + "\nfin";
    escribir_texto(largo);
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
    EXPECT_EQ(prueba::leer_fichero("partida.SCR"), crlf(cabecera() + "uno\n" + cabecera() + "dos\n"));
}

}  // namespace
}  // namespace tlv
