#pragma once
// Small helpers for Spanish words: the letters a command line keeps,
// splitting a command, cutting attached pronouns and leading articles,
// plurals and articles for built sentences, substring search (`contiene`,
// the one every rule uses) and cleaning of file names.  They stand on
// nothing but the UTF-8 helpers, so that everything above may use them.
// They work on UTF-8 text byte by byte; only unaccented lower-case letters
// (and ñ) take part in the rules.

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

// The longest command line the prompt keeps, in characters.
inline constexpr std::size_t LARGO_LINEA = 73;

// Turns a typed character into what the line stores: plain vowels for
// á é í ó ú ö and a blank for a tab.
char32_t caracter_guardado(char32_t tecleado);


// Appends the text in small letters: A-Z lowered, and the capitals Á É Í
// Ó Ú Ö made the plain vowels the rules compare with (as the small ones
// are when typed), Ñ and Ü made ñ and ü.  Nothing else changes.
void a_minusculas(std::string_view texto, std::string& fuera);

// First word of the line (in small letters, as a_minusculas leaves it, a
// final "r" dropped from words of more than two letters) and the rest,
// lowered the same way, after the blanks that follow it.
void dividir(std::string_view linea, std::string& verbo, std::string& resto);

// 1-based position of the first occurrence of the pattern, 0 if none; an
// empty pattern gives 1.
std::uint16_t busca(std::string_view texto, std::string_view patron);
// True when the pattern occurs anywhere in the text: the test every rule
// makes of a command text.
inline bool contiene(std::string_view texto, std::string_view patron) {
    return texto.find(patron) != std::string_view::npos;
}

// Removes count bytes from the 0-based start; out-of-range requests are
// clipped to the text.
void eliminar(std::string& texto, std::size_t inicio, std::size_t cuenta);

// Appends "s" after a vowel, else "es".
void plural(std::string& palabra);

// The object pronoun, the definite article and "a" + article that agree
// with a stored article.
std::string pronombre(std::string_view articulo);
// The pronoun of a name with its stored article: the same, but for the
// feminine nouns that begin with a stressed "a" and so take "un" and "el"
// ("un hacha": la).
std::string pronombre(std::string_view articulo, std::string_view nombre);
std::string art_det(std::string_view articulo);
std::string a_mas_art(std::string_view articulo);

// 1 when the text is the name or its plural.
int comparar2(std::string_view texto, std::string_view nombre);

// Copy of the characters from first to last, inclusive, 0-based.
std::string mid(std::string_view texto, std::size_t primero, std::size_t ultimo);

void eliminar_articulos(std::string& texto);
// Cuts an enclitic pronoun from a verb; 1 when one was cut.
int eliminar_pronombres(std::string& palabra);
// Keeps only letters, digits, backslash and colon from the first 48
// characters before a "."; returns the new length.
std::size_t eliminar_caracteres_raros(std::string& nombre);

// Upper-cases the first letter of a UTF-8 text (also á, é, í, ó, ú, ñ, ö).
std::string capitalizar(std::string_view texto);

// The command text that these words would give after a verb: letters
// stored as the prompt stores them, capitals lowered, a leading article
// removed.  A saved game named on the command line goes through it, so
// that it reaches the file SALVAR and CARGAR would with the same words.
std::string texto_de_orden(std::string_view palabras);

}  // namespace tlv
