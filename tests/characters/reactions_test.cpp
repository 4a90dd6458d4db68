// Characters and objects: gifts, things shown, the soldier and what lies
// on the floor, and the meeting with Sator.
#include "characters/reactions.hpp"

#include <gtest/gtest.h>

#include "support/partida.hpp"

#include <string>

#include "platform/memory_frontend.hpp"
#include "support/texto.hpp"
#include "world/flags.hpp"
#include "world/moviles_table.hpp"
#include "world/objects_table.hpp"
#include "world/random.hpp"
#include "world/scoring_table.hpp"
#include "world/state.hpp"

namespace {

using namespace tlv;
using prueba::contiene;
using prueba::en_una_linea;

// The tests call the reactions directly, without the give or show commands around them, so what
// those commands would add does not appear in the compared text.
class Reacciones : public prueba::Partida {
protected:
    void SetUp() override {
        Partida::SetUp();
        // The same draws as a game just begun, whatever the set-up drew.
        fijar_semilla(1);
        localidad() = 74;
        // Both places are the inn, so the hero does not count as newly arrived.
        localidad_anterior() = 74;
    }
    // Reading empties the output: a second call with nothing printed in between returns an empty
    // string. The trailing space is the last line break once flattened, and it is removed so that
    // whole lines can be compared.
    std::string salida() {
        std::string s = en_una_linea(fe.salida());
        while (!s.empty() && s.back() == ' ') s.pop_back();
        fe.limpiar_salida();
        return s;
    }
    std::string da(int i, int o) {
        fe.limpiar_salida();
        // The result is kept in dio and the text is returned. True means that the gift has been
        // answered, not that it changed hands: a refusal with words of its own also gives true.
        dio = reacciona_dar(i, o);
        return salida();
    }
    std::string muestra(int i, int o) {
        fe.limpiar_salida();
        reacciona_mostrar(i, o);
        return salida();
    }
    // An event counts as achieved once its entry reaches 100.
    bool conseguido(int evento) const { return g.puntos[static_cast<std::size_t>(evento)] >= 100; }
    bool dio = false;
};

TEST_F(Reacciones, TheGiftsThatSolvePuzzles) {
    // In a new game Höltz stands at 3 and the hero here is at 74, so reacciona_dar() answers
    // without checking that the receiver is present.
    codigo(ob::HACHA) = EN_MOCHILA;
    EXPECT_EQ(da(pj::HOLTZ, ob::HACHA),
              "Höltz te dice: \"¡Oh, mi hacha! ¡Muchas gracias, muchacho! Ahora podré continuar mi trabajo. Por "
              "cierto, ¿cómo te llamas?\"");
    EXPECT_TRUE(dio);
    EXPECT_EQ(codigo(ob::HACHA), DESAPARECIDO);
    EXPECT_TRUE(conseguido(ev::HACHA_DEVUELTA));

    codigo(ob::JARRA_CERVEZA) = EN_MOCHILA;
    EXPECT_EQ(da(pj::BRANNOK, ob::JARRA_CERVEZA),
              "Le das la jarra a Brannok. Brannok dice: \"¡A tu salud!\" y se la bebe de un trago.");
    // The empty jug leaves play with FUERA_DE_JUEGO, unlike the axe and the necklace, which end as
    // DESAPARECIDO. The two codes must not be swapped.
    EXPECT_EQ(codigo(ob::JARRA_CERVEZA), FUERA_DE_JUEGO);
    EXPECT_EQ(conv(c2::CERVEZA_BRANNOK), 1);
    EXPECT_TRUE(conseguido(ev::CERVEZA_A_BRANNOK));

    // The jug is put back in the backpack because Brannok has just used it up.
    codigo(ob::JARRA_CERVEZA) = EN_MOCHILA;
    EXPECT_EQ(da(pj::POSADERO, ob::JARRA_CERVEZA),
              "Le devuelves la jarra de cerveza al posadero y éste se pone inmediatamente a fregarla.");
    EXPECT_EQ(codigo(ob::JARRA_CERVEZA), FUERA_DE_JUEGO);

    codigo(ob::COLLAR) = EN_MOCHILA;
    // The chief is brought here so that his departure shows: his location must go from 74 to 0.
    movil(pj::JEFE_TRIBU).loc = 74;
    EXPECT_TRUE(contiene(da(pj::JEFE_TRIBU, ob::COLLAR), "se aleja hacia el norte"));
    EXPECT_EQ(codigo(ob::COLLAR), DESAPARECIDO);
    EXPECT_EQ(movil(pj::JEFE_TRIBU).loc, 0);
    // This is the whole purse and not the gain, so a change in the starting money would also show
    // here.
    EXPECT_EQ(g.jugador[J::monedas], 16);
    EXPECT_TRUE(conseguido(ev::FRASCO_LATHS));
}

TEST_F(Reacciones, BrannokWillNotDrinkAfterTheHero) {
    codigo(ob::JARRA_CERVEZA) = EN_MOCHILA;
    // One sip by the hero is enough for the refusal.
    conv(c2::TRAGOS_CERVEZA) = 1;
    EXPECT_EQ(da(pj::BRANNOK, ob::JARRA_CERVEZA),
              "Brannok te dice: \"Bueno, creo que no me apetece esa cerveza...\"");
    // Answered, though the jug stays in the backpack and neither the counter nor the score moves.
    EXPECT_TRUE(dio);
    EXPECT_EQ(codigo(ob::JARRA_CERVEZA), EN_MOCHILA);
    EXPECT_EQ(conv(c2::CERVEZA_BRANNOK), 0);
    EXPECT_FALSE(conseguido(ev::CERVEZA_A_BRANNOK));
}

TEST_F(Reacciones, GiftsKeptOrGivenBack) {
    struct Caso {
        int quien, objeto;
        const char* texto;
    };
    const Caso casos[] = {
        {pj::SRINIK, ob::PERGAMINO,
         "Srinik te dice: \"Gracias, Talvino, pero me gustaría que de momento te lo quedaras tú.\""},
        {pj::BRANNOK, ob::YELMO, "Brannok exclama: \"No... ¡quédatelo, hazme el favor!\""},
        {pj::BRANNOK, ob::ESPADA_MUERTE,
         "Brannok se mira la Zelmarion y dice: \"Hmm, no, gracias, ya tengo yo la mía.\""},
        {pj::BRANNOK, ob::COLLAR,
         "Brannok coge el collar, lo observa con mucha atención y te pregunta: \"¿Es algún tipo de amuleto?\". "
         "Después te lo devuelve."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        codigo(c.objeto) = EN_MOCHILA;
        EXPECT_EQ(da(c.quien, c.objeto), c.texto);
        // A gift returned with words counts as answered. Were this false, the give command would
        // take it as a thing nobody wanted and add its own refusal.
        EXPECT_TRUE(dio);
        EXPECT_EQ(codigo(c.objeto), EN_MOCHILA);
    }
}

TEST_F(Reacciones, NoUseForItLeavesTheRefusalToTheGiveCommand) {
    codigo(ob::DAGA) = EN_MOCHILA;
    // An empty text and false go together: the reaction stays silent so that the refusal is not
    // printed twice.
    EXPECT_EQ(da(pj::POSADERO, ob::DAGA), "");
    EXPECT_FALSE(dio);
    EXPECT_EQ(da(pj::OGRO, ob::DAGA), "");
    EXPECT_FALSE(dio);
}

TEST_F(Reacciones, TheSoldierKeepsOneThingAtATime) {
    codigo(ob::DAGA) = EN_MOCHILA;
    codigo(ob::PINONES) = EN_MOCHILA;
    EXPECT_EQ(da(pj::SOLDADO, ob::DAGA), "El soldado de la guardia coge la daga.");
    EXPECT_TRUE(dio);
    EXPECT_EQ(codigo(ob::DAGA), DESAPARECIDO);
    // The index plus one, so that 0 can mean that he holds nothing. While it is not 0, a second
    // gift is turned down, as the pine nuts show.
    EXPECT_EQ(conv(c2::OBJETO_SOLDADO), ob::DAGA + 1);
    EXPECT_EQ(da(pj::SOLDADO, ob::PINONES), "");
    EXPECT_FALSE(dio);
    EXPECT_EQ(codigo(ob::PINONES), EN_MOCHILA);
}

TEST_F(Reacciones, WornAndWieldedThingsAreNotGiven) {
    codigo(ob::YELMO) = VESTIDO;
    // The answer comes with true even though nothing was given: the hero has been told what to do
    // first, and no further refusal should follow.
    EXPECT_EQ(da(pj::POSADERO, ob::YELMO), "Quítatelo antes.");
    EXPECT_TRUE(dio);
    codigo(ob::COTA_CUERO) = VESTIDO;
    // The pronoun follows the gender of the object: the helmet takes -lo, the leather coat -la.
    EXPECT_EQ(da(pj::SOLDADO, ob::COTA_CUERO), "Quítatela antes.");
    // "un hacha", yet feminine.
    codigo(ob::HACHA) = ARMA_ACTIVA;
    EXPECT_EQ(da(pj::HOLTZ, ob::HACHA), "Deja de blandirla antes.");
    codigo(ob::ESPADON) = ARMA_ACTIVA;
    EXPECT_EQ(da(pj::BRANNOK, ob::ESPADON), "Deja de blandirlo antes.");
    // Neither the axe nor the soldier's hands have changed: the check for worn and wielded things
    // comes before any effect of the gift.
    EXPECT_EQ(codigo(ob::HACHA), ARMA_ACTIVA);
    EXPECT_EQ(conv(c2::OBJETO_SOLDADO), 0);
}

TEST_F(Reacciones, SomethingOnTheFloorIsPickedUpFirst) {
    codigo(ob::HACHA) = EN_LOCALIDAD + 74;
    const std::string s = da(pj::HOLTZ, ob::HACHA);
    // Two wordings are possible and the draw decides, so both are accepted. The note in brackets
    // comes first because the axe is picked up before Höltz answers.
    EXPECT_TRUE(s.rfind("(Cogiéndola antes.) Höltz te dice:", 0) == 0 ||
                s.rfind("(Recogiéndola antes.) Höltz te dice:", 0) == 0)
        << s;
    EXPECT_EQ(codigo(ob::HACHA), DESAPARECIDO);
    // Picked up even when nobody wants it.
    codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 74;
    const std::string p = da(pj::POSADERO, ob::PEDRUSCO);
    EXPECT_TRUE(p == "(Cogiéndolo antes.)" || p == "(Recogiéndolo antes.)") << p;
    EXPECT_FALSE(dio);
    // Picking it up is not undone when the gift fails: the stone stays in the backpack and becomes
    // the last object mentioned.
    EXPECT_EQ(codigo(ob::PEDRUSCO), EN_MOCHILA);
    EXPECT_EQ(g.ult_obj, ob::PEDRUSCO);
}

TEST_F(Reacciones, CommentsOnThingsShownUseTheStoredArticle) {
    // The article belongs to each character's stored name: the hermit is "Un hombre", the armourer
    // "El armero".
    EXPECT_EQ(muestra(pj::ERMITANO, ob::COLLAR),
              "Un hombre te dice: \"Mmmm... El collar que quería regalar a Sarah para nuestro aniversario.\"");
    EXPECT_EQ(g.pnj, pj::ERMITANO);
    EXPECT_EQ(muestra(pj::ARMERO, ob::YELMO), "El armero te dice: \"Hmm, es un yelmo precioso. Cuídalo bien, ¿vale?\"");
    EXPECT_EQ(muestra(pj::HOLTZ, ob::PEDRUSCO), "Höltz te dice: \"Bonita piedra.\"");
    EXPECT_EQ(muestra(pj::SRINIK, ob::PERGAMINO),
              "Srinik te dice: \"Es uno de mis pergaminos mágicos. Puedes llevártelo, pero acuérdate de devolvérmelo "
              "cuando ya no lo necesites.\"");
    EXPECT_EQ(muestra(pj::BRANNOK, ob::ESPADON),
              "Brannok te dice: \"¡Wow! ¡Menuda espada, chaval! ¿Estás seguro de que podrás con ella?\"");
    // Four things have been shown by now, one of them to Srinik himself, without scoring. This
    // makes sure that the points come from the seed.
    EXPECT_FALSE(conseguido(ev::SEMILLA_A_SRINIK));
    EXPECT_TRUE(contiene(muestra(pj::SRINIK, ob::SEMILLA), "semilla de árbol guerrero"));
    EXPECT_TRUE(conseguido(ev::SEMILLA_A_SRINIK));
}

TEST_F(Reacciones, EveryCommentOnAThingShown) {
    struct Caso {
        int quien, objeto;
        const char* comienzo;
    };
    // All the cases share one game and no object is put in the backpack first, since a comment
    // depends on who looks and at what, not on where the thing is.
    const Caso casos[] = {
        {pj::SRINIK, ob::PERGAMINO, "Srinik te dice: \"Es uno de mis pergaminos mágicos."},
        {pj::SRINIK, ob::ANILLO, "Srinik te dice: \"Ese anillo te avisará de la presencia del mal"},
        {pj::SRINIK, ob::SEMILLA, "Srinik te dice: \"Es una semilla de árbol guerrero."},
        {pj::SRINIK, ob::FRASCO_LATHS, "Srinik te dice: \"Es Laths,"},
        {pj::SRINIK, ob::VARA,
         "Srinik te dice: \"¡Vaya vara que has conseguido! Salta a la vista que es mágica y... ¡ahora sólo te "
         "falta aprender un poco de magia!\""},
        {pj::SRINIK, ob::ESPADA_MUERTE, "Srinik te dice: \"¡Por todos los...! ¡La Zelmarion!"},
        {pj::HOLTZ, ob::PEDRUSCO, "Höltz te dice: \"Bonita piedra.\""},
        {pj::HOLTZ, ob::HACHA,
         "Höltz te dice: \"¡Has encontrado mi hacha! Te estaría muy agradecido si me la devolvieras.\""},
        {pj::HOLTZ, ob::SEMILLA,
         "Höltz te dice: \"Si fuera tú me desharía de esa semilla, una cosa de esas sólo te traerá problemas.\""},
        {pj::HOLTZ, ob::FLECHA,
         "Höltz te dice: \"Sin lugar a dudas ésa es una de las flechas de las gentes que viven en el bosque.\""},
        {pj::HOLTZ, ob::FRASCO_LATHS,
         "Höltz te dice: \"Creo que ese líquido lo utilizan las gentes del bosque como fuente de luz.\""},
        {pj::BRANNOK, ob::JARRA_CERVEZA, "Brannok te dice: \"¡Tómatela a mi salud!\""},
        {pj::BRANNOK, ob::YELMO,
         "Brannok te dice: \"¿A que es hermoso? - y un instante después añade - Me alegro de que ahora te "
         "pertenezca.\""},
        {pj::BRANNOK, ob::ESPADA_MUERTE, "Brannok te dice: \"Hmmm, parece una buena espada...\""},
        {pj::BRANNOK, ob::ESPADON, "Brannok te dice: \"¡Wow! ¡Menuda espada, chaval!"},
        {pj::ARMERO, ob::YELMO, "El armero te dice: \"Hmm, es un yelmo precioso. Cuídalo bien, ¿vale?\""},
        {pj::JEFE_TRIBU, ob::COLLAR, "El jefe de la tribu te dice: \"Ese collar perteneció a mi tatarabuelo."},
        {pj::ERMITANO, ob::COLLAR,
         "Un hombre te dice: \"Mmmm... El collar que quería regalar a Sarah para nuestro aniversario.\""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comienzo);
        // Only the beginning is compared, because several of these speeches go on for longer.
        EXPECT_EQ(muestra(c.quien, c.objeto).rfind(c.comienzo, 0), 0u);
    }
}

TEST_F(Reacciones, WithoutACommentTheCharacterIsNotInterested) {
    // Two wordings are drawn at random; eight tries give both a fair chance to appear, and any
    // third text would fail.
    for (int k = 0; k < 8; ++k) {
        const std::string s = muestra(pj::POSADERO, ob::DAGA);
        EXPECT_TRUE(s == "Parece que no le interesa tu daga." || s == "Tu daga no parece llamar su atención.") << s;
    }
    // The character is remembered even when he has nothing to say.
    EXPECT_EQ(g.pnj, pj::POSADERO);
}

TEST_F(Reacciones, TheSoldierAndTheFloor) {
    localidad() = 24;
    movil(pj::SOLDADO).loc = 24;
    // Four things with different rules: the dagger and the mace can be kicked or taken, the
    // parchment taken but not kicked, and the stone neither.
    codigo(ob::DAGA) = EN_LOCALIDAD + 24;
    codigo(ob::MAZA) = EN_LOCALIDAD + 24;
    codigo(ob::PERGAMINO) = EN_LOCALIDAD + 24;
    codigo(ob::PEDRUSCO) = EN_LOCALIDAD + 24;
    int cogidas = 0, patadas = 0;
    for (int turno = 0; turno < 400; ++turno) {
        fe.limpiar_salida();
        reacciona_objetos_suelo();
        const std::string s = salida();
        EXPECT_FALSE(contiene(s, "pedrusco")) << s;  // the stone is never considered
        EXPECT_FALSE(contiene(s, "patada a un pergamino")) << s;
        if (contiene(s, "El soldado da una patada a una daga que había en el suelo.") ||
            contiene(s, "El soldado da una patada a una maza que había en el suelo."))
            ++patadas;
        if (contiene(s, "El soldado coge ")) ++cogidas;
    }
    EXPECT_GT(patadas, 0);
    // He picks up one thing and keeps it.
    ASSERT_EQ(cogidas, 1);
    // Undoes the plus one with which the slot is stored.
    const int o = conv(c2::OBJETO_SOLDADO) - 1;
    EXPECT_TRUE(o == ob::DAGA || o == ob::MAZA || o == ob::PERGAMINO) << o;
    EXPECT_EQ(codigo(o), DESAPARECIDO);

    // With him elsewhere nothing is touched.
    conv(c2::OBJETO_SOLDADO) = 0;
    movil(pj::SOLDADO).loc = 25;
    for (int turno = 0; turno < 100; ++turno) reacciona_objetos_suelo();
    EXPECT_EQ(salida(), "");
}

// Builds on the fixture above, whose SetUp must run first: it leaves the hero at the inn, and only
// then is he moved to 22, with Dina already free.
class Sator : public Reacciones {
protected:
    void SetUp() override {
        Reacciones::SetUp();
        localidad() = 22;
        flag(fl::DINA) = fl::DINA_LIBRE;
    }
    std::string escena() {
        fe.limpiar_salida();
        // Called directly, so each test chooses beforehand who is present and where the sword and
        // the ring are; the scene takes its course from that.
        mostrar_desenlace_final_con_Sato();
        return salida();
    }
    static bool antes(const std::string& s, const char* a, const char* b) {
        auto i = s.find(a), j = s.find(b);
        // Both searches must succeed before the positions are compared. npos is the largest value,
        // so a missing second text would otherwise pass as coming later.
        return i != std::string::npos && j != std::string::npos && i < j;
    }
};

TEST_F(Sator, WithTheSwordAndDina) {
    movil(pj::DINA).loc = 22;
    codigo(ob::ANILLO) = VESTIDO;
    codigo(ob::ESPADA_MUERTE) = EN_MOCHILA;
    const std::string s = escena();
    // Each check begins with the text that ended the one before, so together they fix the order of
    // the whole scene from Sator's entrance to Dina's scream.
    EXPECT_TRUE(antes(s, "es Sator, el siervo de la Muerte", "tres palabras"));
    EXPECT_TRUE(antes(s, "tres palabras", "Dina te dice: \"Tengo miedo, Talvino.\""));
    EXPECT_TRUE(antes(s, "Tengo miedo, Talvino.", "está al rojo vivo"));
    EXPECT_TRUE(antes(s, "está al rojo vivo", "¡La Zelmarion!"));
    EXPECT_TRUE(antes(s, "¡La Zelmarion!", "el grito desgarrador de Dina"));
    // Carried off, he does not live: the death ending that follows holds.
    EXPECT_TRUE(antes(s, "Llevaos al muchacho", "has dejado de respirar."));
    // These two words belong to the other endings, with the sword alone and without it, so the
    // scene must not run on into either.
    EXPECT_FALSE(contiene(s, "sesos"));
    EXPECT_FALSE(contiene(s, "hienas"));
}

TEST_F(Sator, WithTheSwordAlone) {
    // A wielded sword counts as brought, just like the one in the backpack above. Dina and the
    // ring are not set up here, so her fear and the glow must be missing.
    codigo(ob::ESPADA_MUERTE) = ARMA_ACTIVA;
    const std::string s = escena();
    EXPECT_FALSE(contiene(s, "Tengo miedo"));
    EXPECT_FALSE(contiene(s, "rojo vivo"));
    EXPECT_TRUE(antes(s, "¡La Zelmarion!", "pasos pesados"));
    EXPECT_TRUE(antes(s, "pasos pesados", "aliento"));
    EXPECT_TRUE(antes(s, "aliento", "garras"));
    EXPECT_TRUE(antes(s, "garras", "Luego te daré sus sesos"));
    EXPECT_FALSE(contiene(s, "Llevaos"));
}

TEST_F(Sator, WithoutTheSword) {
    movil(pj::DINA).loc = 22;
    // The sword is left where a new game puts it, which is what leads to Sator asking for it. The
    // ring is coded as lying at 22, so it glows at the hero's feet.
    codigo(ob::ANILLO) = EN_LOCALIDAD + 22;  // lying here: within reach
    const std::string s = escena();
    EXPECT_TRUE(contiene(s, "Tengo miedo, Talvino."));
    // Where the ring is, not on the finger.
    EXPECT_TRUE(contiene(s, "A tus pies, el anillo brilla en el suelo al rojo vivo"));
    EXPECT_FALSE(contiene(s, "en el dedo"));
    // With no sword to hand over, the question leads to the fire and then to the hyenas; the last
    // two checks rule out the endings that need it.
    EXPECT_TRUE(antes(s, "¿Dónde está la Zelmarion?", "te arde el pelo"));
    EXPECT_TRUE(antes(s, "te arde el pelo", "las hienas"));
    EXPECT_FALSE(contiene(s, "Llevaos"));
    EXPECT_FALSE(contiene(s, "sesos"));
}

}  // namespace
