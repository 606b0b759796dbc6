// The same names at every run. Surnames begin as English ones do, since the client index goes by
// the first two letters.
#pragma once

#include <random>
#include <string>
#include <string_view>

class RandomNames {
public:
    std::string surname() { return {consonant(), vowel(), consonant(), vowel(), consonant()}; }
    std::string initial() { return {consonant()}; }

private:
    char consonant() { return one_of("BBBCCDFGHHJKLMMPRSSSTWW"); }
    char vowel() { return one_of("AAAEEIOOU"); }
    char one_of(std::string_view letters) { return letters[random_() % letters.size()]; }

    std::mt19937 random_{1};
};
