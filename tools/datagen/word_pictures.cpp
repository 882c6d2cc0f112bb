/*
 * Keeps, for each catalog word key, the two picture cells shown for it, and turns those cells into
 * icon references that the loaded icon sets can resolve. A cell is one or more icon names joined
 * by '+', and each name may start with a set prefix such as "openmoji:". CellIcons splits a cell,
 * and ParseIcon maps each prefix back to its set through the same name table that IconSetFolder
 * and IconSetPrefix read, so that table's order must match IconSet. FindWordPicture looks rows up
 * by key, and CheckWordPictures walks the rows against sets loaded with LoadIconSet, reporting the
 * first missing icon under its word.
 */
#include "word_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "catalog/word_table.h"
#include "emoji_set.h"

namespace datagen {

namespace {

// Pictures are chosen so that a child would name them with the word: colour pictures only,
// and where no set has a fitting one, or its picture would be named with another word, our own
// drawing ("own:", tools/datagen/drawings). The second card is another drawing of the thing,
// from another set or our own "-2" drawing. Altered keys follow their spelling:
// "losss" is the moose, "zebraa" the animal and "zebra" the ribs. No two words of one set
// share a picture, so picture pairs always have one right partner; words whose pictures stay
// close anyway are listed for the therapist by the checker (ClosePicturePairs).
constexpr WordPicture Rows[] = {
    {"abecadlo", "input-latin-uppercase", "input-latin-uppercase"},
    {"adres", "own:adres", "own:adres-2"},
    {"ananas", "pineapple", "pineapple"},
    {"aparat", "camera", "camera"},
    {"apteczka", "openmoji:first-aid-kit", "openmoji:first-aid-bag"},
    {"arbuzy", "watermelon+watermelon", "watermelon+watermelon"},
    {"atlas", "world-map", "world-map"},
    {"autobus", "bus", "bus"},
    {"babcia", "old-woman", "old-woman"},
    {"bagaze", "luggage", "luggage"},
    {"basen", "person-swimming", "person-swimming"},
    {"bilet", "ticket", "ticket"},
    {"blazen", "clown-face", "clown-face"},
    {"bobr", "beaver", "beaver"},
    {"bocian", "own:bocian", "own:bocian-2"},
    {"brazowy", "brown-circle", "brown-circle"},
    {"brzuch", "own:brzuch", "own:brzuch-2"},
    {"bucik", "running-shoe", "running-shoe"},
    {"budzik", "alarm-clock", "alarm-clock"},
    {"buraki", "own:burak+own:burak", "own:buraki-2"},
    {"butelka", "baby-bottle", "baby-bottle"},
    {"buzia", "smiling-face-with-smiling-eyes", "smiling-face-with-smiling-eyes"},
    {"cebula", "onion", "onion"},
    {"cegla", "brick", "brick"},
    {"cena", "label", "label"},
    {"cennik", "own:cennik", "own:cennik-2"},
    {"centymetr", "own:centymetr", "own:centymetr-2"},
    {"chleb", "bread", "bread"},
    {"ciagnik", "fxemoji:tractor", "emojione:tractor"},
    {"ciezar", "person-lifting-weights", "person-lifting-weights"},
    {"ciezarek", "own:ciezarek", "own:ciezarek-2"},
    {"ciezarowka", "articulated-lorry", "articulated-lorry"},
    {"ciupaga", "own:ciupaga", "own:ciupaga-2"},
    {"cukierki", "candy+candy+candy", "candy+candy+candy"},
    {"cyfry", "input-numbers", "input-numbers"},
    {"cymbalki", "own:cymbalki", "own:cymbalki-2"},
    {"cyrk", "circus-tent", "circus-tent"},
    {"cyrkiel", "own:cyrkiel", "own:cyrkiel-2"},
    {"cytryna", "lemon", "lemon"},
    {"czajnik", "teapot", "teapot"},
    {"czarny", "black-circle", "black-circle"},
    {"czarodziej", "man-mage", "man-mage"},
    {"czekolada", "chocolate-bar", "chocolate-bar"},
    {"czepek", "own:czepek", "own:czepek-2"},
    {"czeresnia", "cherries", "cherries"},
    {"czeresnie", "cherries+cherries", "cherries+cherries"},
    {"czerwony", "red-circle", "red-circle"},
    {"czolg", "own:czolg", "own:czolg-2"},
    {"cztery", "keycap-4", "keycap-4"},
    {"czupryna", "person-curly-hair", "person-curly-hair"},
    {"czytanka", "open-book", "open-book"},
    {"deska", "own:deska", "own:deska-2"},
    {"drabina", "ladder", "ladder"},
    {"dres", "own:dres", "own:dres-2"},
    {"drogowskaz", "openmoji:signpost", "own:drogowskaz-2"},
    {"drzewo", "deciduous-tree", "deciduous-tree"},
    {"dzbanek", "amphora", "amphora"},
    {"dzem", "openmoji:jar-with-red-content", "openmoji:jar-with-purple-content"},
    {"dziadek", "old-man", "old-man"},
    {"dzialo", "own:dzialo", "own:dzialo-2"},
    {"dzida", "own:dzida", "own:dzida-2"},
    {"dziecko", "child", "child"},
    {"dzien", "own:dzien", "own:dzien-2"},
    {"dziewiatka", "keycap-9", "keycap-9"},
    {"dzin", "man-genie", "man-genie"},
    {"dziob", "own:dziob", "own:dziob-2"},
    {"dziupla", "own:dziupla", "own:dziupla-2"},
    {"dziura", "hole", "hole"},
    {"dziurkacz", "own:dziurkacz", "own:dziurkacz-2"},
    {"dzojstik", "joystick", "joystick"},
    {"dzokej", "horse-racing", "horse-racing"},
    {"dzoker", "joker", "joker"},
    {"dzudoka", "martial-arts-uniform", "martial-arts-uniform"},
    {"dzungla", "palm-tree+monkey+palm-tree", "palm-tree+monkey+palm-tree"},
    {"dzwig", "building-construction", "building-construction"},
    {"dzwonek", "bell", "bell"},
    {"fabryka", "factory", "factory"},
    {"filizanka", "hot-beverage", "hot-beverage"},
    {"fotel", "openmoji:armchair", "own:fotel-2"},
    {"fotograf", "man+camera-with-flash", "man+camera-with-flash"},
    {"galezie", "twemoji:leafless-tree", "leafless-tree"},
    {"gazeta", "newspaper", "newspaper"},
    {"globus", "own:globus", "own:globus-2"},
    {"gniazdo", "nest-with-eggs", "nest-with-eggs"},
    {"godzina", "own:godzina", "own:godzina-2"},
    {"grabie", "own:grabie", "own:grabie-2"},
    {"grosz", "openmoji:coin", "twemoji:coin"},
    {"gruszka", "pear", "pear"},
    {"guzik", "own:guzik", "own:guzik-2"},
    {"gwiazda", "star", "star"},
    {"hustawka", "own:hustawka", "own:hustawka-2"},
    {"hydrant", "own:hydrant", "own:hydrant-2"},
    {"jabluszko", "red-apple", "red-apple"},
    {"jagody", "blueberries", "blueberries"},
    {"jajko", "egg", "egg"},
    {"jarzebina", "own:jarzebina", "own:jarzebina-2"},
    {"jaskolka", "own:jaskolka", "own:jaskolka-2"},
    {"jastrzab", "own:jastrzab", "own:jastrzab-2"},
    {"jez", "hedgehog", "hedgehog"},
    {"jeze", "hedgehog+hedgehog", "hedgehog+hedgehog"},
    {"jezyk", "tongue", "tongue"},
    {"jezyna", "own:jezyna", "own:jezyna-2"},
    {"jogurt", "own:jogurt", "own:jogurt-2"},
    {"kalosz", "own:kalosz", "own:kalosz-2"},
    {"kalosze", "own:kalosz+own:kalosz", "own:kalosz-2+own:kalosz-2"},
    {"kapelusz", "womans-hat", "womans-hat"},
    {"kapsel", "own:kapsel", "own:kapsel-2"},
    {"kapusta", "own:kapusta", "own:kapusta-2"},
    {"kasa", "own:kasa", "own:kasa-2"},
    {"kaseta", "videocassette", "videocassette"},
    {"kierownica", "own:kierownica", "own:kierownica-2"},
    {"kiosk", "own:kiosk", "own:kiosk-2"},
    {"klacz", "horse", "horse"},
    {"klatka", "own:klatka", "own:klatka-2"},
    {"klawisz", "own:klawisz", "own:klawisz-2"},
    {"klej", "own:klej", "own:klej-2"},
    {"klocki", "own:klocki", "own:klocki-2"},
    {"klosz", "own:klosz", "own:klosz-2"},
    {"klucz", "old-key", "old-key"},
    {"kluczyk", "key", "key"},
    {"kociak", "cat", "cat"},
    {"kociol", "own:kociol", "own:kociol-2"},
    {"kokos", "coconut", "coconut"},
    {"kolec", "own:kolec", "own:kolec-2"},
    {"kolyska", "own:kolyska", "own:kolyska-2"},
    {"komiks", "own:komiks", "own:komiks-2"},
    {"kompas", "compass", "compass"},
    {"kosz", "basket", "basket"},
    {"koszula", "own:koszula", "fxemoji:mansshirt"},
    {"kotlety", "own:kotlety", "own:kotlety-2"},
    {"kotwica", "anchor", "anchor"},
    {"kowal", "own:kowal", "own:kowal-2"},
    {"koza", "goat", "goat"},
    {"koziol", "twemoji:goat", "emojione:goat"},
    {"krab", "crab", "crab"},
    {"kran", "potable-water", "potable-water"},
    {"krawat", "necktie", "necktie"},
    {"kredki", "crayon+crayon+crayon", "crayon+crayon+crayon"},
    {"ksiaze", "prince", "prince"},
    {"kukurydza", "ear-of-corn", "ear-of-corn"},
    {"kwadrat", "orange-square", "orange-square"},
    {"labedz", "swan", "swan"},
    {"lalka", "nesting-dolls", "nesting-dolls"},
    {"lampa", "openmoji:desk-lamp", "own:lampa-2"},
    {"las", "evergreen-tree+evergreen-tree+evergreen-tree",
     "evergreen-tree+evergreen-tree+evergreen-tree"},
    {"latarka", "flashlight", "flashlight"},
    {"latarnia", "openmoji:lighthouse", "lighthouse"},
    {"latawiec", "kite", "kite"},
    {"lejce", "own:lejce", "own:lejce-2"},
    {"lejek", "own:lejek", "own:lejek-2"},
    {"lekarstwo", "pill", "pill"},
    {"lekarz", "health-worker", "health-worker"},
    {"lew", "lion", "lion"},
    {"lezak", "own:lezak", "own:lezak-2"},
    {"liczby", "keycap-3+keycap-10+keycap-7", "keycap-3+keycap-10+keycap-7"},
    {"licznik", "own:licznik", "own:licznik-2"},
    {"liczydlo", "abacus", "abacus"},
    {"linijki", "straight-ruler+triangular-ruler", "straight-ruler+triangular-ruler"},
    {"lis", "fox", "fox"},
    {"list", "envelope", "envelope"},
    {"listek", "maple-leaf", "maple-leaf"},
    {"listonosz", "man+envelope", "man+envelope"},
    {"lisy", "fox+fox", "fox+fox"},
    {"lizak", "lollipop", "lollipop"},
    {"lizaki", "lollipop+lollipop+lollipop", "lollipop+lollipop+lollipop"},
    {"lodowka", "own:lodowka", "own:lodowka-2"},
    {"lody", "ice-cream", "ice-cream"},
    {"lodz", "canoe", "canoe"},
    {"lodzie", "canoe+sailboat", "canoe+sailboat"},
    {"lokomotywa", "locomotive", "locomotive"},
    {"lornetka", "flat:binoculars", "own:lornetka-2"},
    {"los", "own:los", "own:los-2"},
    {"losss", "moose", "moose"},
    {"lotnik", "pilot", "pilot"},
    {"lotnisko", "airplane-departure", "airplane-departure"},
    {"lufa", "own:lufa", "own:lufa-2"},
    {"luneta", "telescope", "telescope"},
    {"lusterko", "own:lusterko", "own:lusterko-2"},
    {"lustro", "twemoji:mirror", "openmoji:mirror"},
    {"lyzwy", "ice-skate", "ice-skate"},
    {"maczuga", "own:maczuga", "own:maczuga-2"},
    {"magnes", "magnet", "magnet"},
    {"malarz", "artist", "artist"},
    {"mamusia", "woman-feeding-baby", "woman-feeding-baby"},
    {"marchewka", "carrot", "carrot"},
    {"maska", "diving-mask", "diving-mask"},
    {"maszt", "own:maszt", "own:maszt-2"},
    {"mazak", "own:mazak", "own:mazak-2"},
    {"medal", "sports-medal", "sports-medal"},
    {"mikrofon", "microphone", "microphone"},
    {"mis", "teddy-bear", "teddy-bear"},
    {"misie", "teddy-bear+teddy-bear", "teddy-bear+teddy-bear"},
    {"mleko", "glass-of-milk", "glass-of-milk"},
    {"most", "bridge-at-night", "bridge-at-night"},
    {"motocykl", "motorcycle", "motorcycle"},
    {"motylek", "butterfly", "butterfly"},
    {"muszelka", "spiral-shell", "spiral-shell"},
    {"nasiona", "own:nasiona", "own:nasiona-2"},
    {"naszyjnik", "own:naszyjnik", "own:naszyjnik-2"},
    {"natrysk", "shower", "shower"},
    {"nauczyciel", "man-teacher", "man-teacher"},
    {"nic", "thread", "thread"},
    {"noc", "night-with-stars", "night-with-stars"},
    {"nos", "nose", "nose"},
    {"nosze", "openmoji:stretcher", "own:nosze-2"},
    {"obrus", "own:obrus", "own:obrus-2"},
    {"oczy", "eyes", "eyes"},
    {"ogloszenie", "own:ogloszenie", "own:ogloszenie-2"},
    {"ogrodnik", "openmoji:gardener-man", "openmoji:gardener-woman"},
    {"ogryzek", "own:ogryzek", "own:ogryzek-2"},
    {"okucie", "own:okucie", "own:okucie-2"},
    {"okulary", "glasses", "glasses"},
    {"oliwki", "olive", "olive"},
    {"orzech", "peanuts", "peanuts"},
    {"osa", "own:osa", "own:osa-2"},
    {"otwieracz", "own:otwieracz", "own:otwieracz-2"},
    {"owoce", "red-apple+pear+grapes", "red-apple+pear+grapes"},
    {"paczek", "own:paczek", "own:paczek-2"},
    {"paczka", "package", "package"},
    {"pajac", "own:pajac", "own:pajac-2"},
    {"pajak", "spider", "spider"},
    {"pajeczyna", "spider-web", "spider-web"},
    {"palec", "index-pointing-up", "index-pointing-up"},
    {"palma", "palm-tree", "palm-tree"},
    {"pantofle", "flat-shoe+flat-shoe", "flat-shoe+flat-shoe"},
    {"paproc", "own:paproc", "own:paproc-2"},
    {"parasol", "umbrella", "umbrella"},
    {"patyczek", "own:patyczek", "own:patyczek-2"},
    {"pedzel", "paintbrush", "paintbrush"},
    {"piec", "own:piec", "own:piec-2"},
    {"pieczarki", "brown-mushroom+brown-mushroom", "brown-mushroom+brown-mushroom"},
    {"pieczatka", "own:pieczatka", "own:pieczatka-2"},
    {"pieniadze", "money-bag", "money-bag"},
    {"pioropusz", "own:pioropusz", "own:pioropusz-2"},
    {"pisanka", "own:pisanka", "own:pisanka-2"},
    {"piskle", "hatching-chick", "hatching-chick"},
    {"placek", "pie", "pie"},
    {"plaster", "adhesive-bandage", "adhesive-bandage"},
    {"plaza", "beach-with-umbrella", "beach-with-umbrella"},
    {"plecak", "backpack", "backpack"},
    {"plus", "plus", "plus"},
    {"pociag", "train", "train"},
    {"pocztowka", "own:pocztowka", "own:pocztowka-2"},
    {"poduszka", "own:poduszka", "own:poduszka-2"},
    {"pomidor", "tomato", "tomato"},
    {"pomidory", "tomato+tomato+tomato", "tomato+tomato+tomato"},
    {"porecz", "own:porecz", "own:porecz-2"},
    {"pozar", "fire", "fire"},
    {"pranie", "own:pranie", "own:pranie-2"},
    {"prezent", "wrapped-gift", "wrapped-gift"},
    {"prosiak", "pig-face", "pig-face"},
    {"ptaszek", "bird", "bird"},
    {"pudel", "poodle", "poodle"},
    {"puszka", "canned-food", "canned-food"},
    {"radio", "radio", "radio"},
    {"rak", "lobster", "lobster"},
    {"rakieta", "rocket", "rocket"},
    {"rama", "framed-picture", "framed-picture"},
    {"rodzice", "man+woman", "man+woman"},
    {"rogal", "croissant", "croissant"},
    {"rondel", "own:rondel", "own:rondel-2"},
    {"rowerek", "bicycle", "bicycle"},
    {"roza", "rose", "rose"},
    {"rozowy", "own:rozowy", "own:rozowy-2"},
    {"rysunek", "own:rysunek", "own:rysunek-2"},
    {"rzepa", "own:rzepa", "own:rzepa-2"},
    {"rzesy", "own:rzesy", "own:rzesy-2"},
    {"rzodkiewki", "openmoji:root-vegetable+openmoji:root-vegetable",
     "root-vegetable+root-vegetable"},
    {"sad", "deciduous-tree+red-apple+deciduous-tree", "deciduous-tree+red-apple+deciduous-tree"},
    {"samochod", "automobile", "automobile"},
    {"samolot", "airplane", "airplane"},
    {"sanki", "sled", "sled"},
    {"sarenka", "deer", "deer"},
    {"sep", "own:sep", "own:sep-2"},
    {"sidla", "mouse-trap", "mouse-trap"},
    {"siekiera", "axe", "axe"},
    {"sierp", "own:sierp", "own:sierp-2"},
    {"sikawka", "own:sikawka", "own:sikawka-2"},
    {"silnik", "openmoji:motor", "own:silnik-2"},
    {"siodelko", "own:siodelko", "own:siodelko-2"},
    {"siodlo", "own:siodlo", "own:siodlo-2"},
    {"sitko", "own:sitko", "own:sitko-2"},
    {"skarb", "coin+gem-stone+coin", "treasure-chest"},
    {"skarpetki", "socks", "socks"},
    {"skobel", "own:skobel", "own:skobel-2"},
    {"slimak", "snail", "snail"},
    {"sliwki", "own:sliwki", "own:sliwki-2"},
    {"smiglo", "own:smiglo", "own:smiglo-2"},
    {"sol", "salt", "salt"},
    {"sople", "own:sople", "own:sople-2"},
    {"sowa", "owl", "owl"},
    {"spiwor", "own:spiwor", "own:spiwor-2"},
    {"stempel", "own:stempel", "own:stempel-2"},
    {"stokrotka", "blossom", "blossom"},
    {"stopien", "own:stopien", "own:stopien-2"},
    {"strach", "fearful-face", "fearful-face"},
    {"strus", "own:strus", "own:strus-2"},
    {"studnia", "own:studnia", "own:studnia-2"},
    {"swinia", "pig", "pig"},
    {"szabla", "own:szabla", "own:szabla-2"},
    {"szalik", "scarf", "scarf"},
    {"szampan", "bottle-with-popping-cork", "bottle-with-popping-cork"},
    {"szelki", "own:szelki", "own:szelki-2"},
    {"szew", "own:szew", "own:szew-2"},
    {"szklanka", "own:szklanka", "own:szklanka-2"},
    {"szkola", "school", "school"},
    {"sznur", "own:sznur", "own:sznur-2"},
    {"sznurowki", "own:sznurowki", "own:sznurowki-2"},
    {"szopa", "own:szopa", "own:szopa-2"},
    {"szorty", "shorts", "shorts"},
    {"szpilka", "high-heeled-shoe", "high-heeled-shoe"},
    {"szpital", "hospital", "hospital"},
    {"szufelka", "own:szufelka", "own:szufelka-2"},
    {"szuflada", "own:szuflada", "own:szuflada-2"},
    {"szyba", "own:szyba", "own:szyba-2"},
    {"szyja", "own:szyja", "own:szyja-2"},
    {"szyszka", "own:szyszka", "own:szyszka-2"},
    {"tablica", "own:tablica", "own:tablica-2"},
    {"taksowka", "taxi", "taxi"},
    {"tasak", "own:tasak", "own:tasak-2"},
    {"teatr", "performing-arts", "performing-arts"},
    {"tecza", "rainbow", "rainbow"},
    {"teczka", "briefcase", "briefcase"},
    {"telefon", "telephone", "telephone"},
    {"telewizor", "television", "television"},
    {"tort", "birthday-cake", "birthday-cake"},
    {"traba", "trumpet", "trumpet"},
    {"trabant", "own:trabant", "own:trabant-2"},
    {"traktor", "tractor", "tractor"},
    {"tran", "own:tran", "own:tran-2"},
    {"tratwa", "own:tratwa", "own:tratwa-2"},
    {"trawa", "own:trawa", "own:trawa-2"},
    {"trebacz", "man+trumpet", "man+trumpet"},
    {"truskawka", "strawberry", "strawberry"},
    {"tygrys", "tiger", "tiger"},
    {"ul", "own:ul", "own:ul-2"},
    {"ulica", "motorway", "motorway"},
    {"uszy", "ear+ear", "ear+ear"},
    {"wafel", "own:wafel", "own:wafel-2"},
    {"wafle", "own:wafel+own:wafel", "own:wafel-2+own:wafel-2"},
    {"warkocz", "own:warkocz", "own:warkocz-2"},
    {"warzywa", "carrot+broccoli+tomato", "carrot+broccoli+tomato"},
    {"wazon", "own:wazon", "own:wazon-2"},
    {"wezel", "knot", "knot"},
    {"wiatrak", "own:wiatrak", "own:wiatrak-2"},
    {"widelec", "fork-and-knife", "fork-and-knife"},
    {"wieza", "tokyo-tower", "tokyo-tower"},
    {"wisnia", "fxemoji:cherries", "twemoji:cherries"},
    {"wlos", "own:wlos", "own:wlos-2"},
    {"wozy", "own:woz+own:woz", "own:woz-2+own:woz-2"},
    {"wyspa", "desert-island", "desert-island"},
    {"wywrotka", "own:wywrotka", "own:wywrotka-2"},
    {"zab", "tooth", "tooth"},
    {"zaba", "frog", "frog"},
    {"zabawki", "teddy-bear+kite+yo-yo", "teddy-bear+kite+yo-yo"},
    {"zadlo", "own:zadlo", "own:zadlo-2"},
    {"zagiel", "own:zagiel", "own:zagiel-2"},
    {"zaglowka", "sailboat", "sailboat"},
    {"zagroda", "own:zagroda", "own:zagroda-2"},
    {"zajac", "rabbit", "rabbit"},
    {"zakret", "own:zakret", "own:zakret-2"},
    {"zakupy", "shopping-cart", "shopping-cart"},
    {"zamek", "castle", "castle"},
    {"zapalki", "own:zapalki", "own:zapalki-2"},
    {"zapalniczka", "openmoji:lighter", "own:zapalniczka-2"},
    {"zaproszenie", "own:zaproszenie", "own:zaproszenie-2"},
    {"zarowka", "light-bulb", "light-bulb"},
    {"zebra", "own:zebra", "own:zebra-2"},
    {"zebraa", "zebra", "zebra"},
    {"zegar", "mantelpiece-clock", "mantelpiece-clock"},
    {"zero", "keycap-0", "keycap-0"},
    {"ziarno", "sheaf-of-rice", "sheaf-of-rice"},
    {"zielony", "green-circle", "green-circle"},
    {"ziemia", "globe-showing-europe-africa", "globe-showing-europe-africa"},
    {"zjezdzalnia", "playground-slide", "playground-slide"},
    {"zlew", "own:zlew", "own:zlew-2"},
    {"zloto", "own:zloto", "own:zloto-2"},
    {"zlotowka", "coin", "coin"},
    {"zmija", "snake", "snake"},
    {"znak", "warning", "warning"},
    {"zoltko", "cooking", "cooking"},
    {"zolw", "turtle", "turtle"},
    {"zonkil", "own:zonkil", "own:zonkil-2"},
    {"zrebie", "own:zrebie", "own:zrebie-2"},
    {"zuk", "beetle", "beetle"},
    {"zuraw", "own:zuraw", "own:zuraw-2"},
    {"zyletka", "own:zyletka", "own:zyletka-2"},
    {"zyrafa", "giraffe", "giraffe"},
    {"zyrandol", "own:zyrandol", "own:zyrandol-2"},
};

// Splits one icon name at its first colon. With no colon, the whole text is a name in plainSet.
// Otherwise the text up to and including the colon must equal one set's prefix: "openmoji:coin"
// gives the set whose prefix is "openmoji:" and the name "coin". A name with an unknown prefix,
// such as "foo:x", throws instead of falling back to plainSet.
IconRef ParseIcon(std::string_view text, IconSet plainSet) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {plainSet, text};
    }
    // The prefix keeps its colon because the prefixes in SetNameTable are stored with theirs, e.g.
    // "flat:".
    const std::string_view prefix = text.substr(0, colon + 1);
    // Tries the sets in IconSet order. Sets with an empty prefix never match, so a cell can reach
    // them only as plainSet, by leaving the name unprefixed.
    for (int i = 0; i < IconSetCount; ++i) {
        const auto set = static_cast<IconSet>(i);
        if (!IconSetPrefix(set).empty() && IconSetPrefix(set) == prefix) {
            return {set, text.substr(colon + 1)};
        }
    }
    // The message quotes the whole name, so the bad entry can be found in Rows.
    throw std::invalid_argument("icon \"" + std::string(text) + "\" names an unknown set");
}

}  // namespace

namespace {

// The names of one icon set: where its files live, and how a cell refers to it.
struct SetNames {
    // Directory name under the emoji directory; LoadIconSet appends it to emojiDir.
    std::string_view Folder;
    // Text a cell puts before an icon name to choose this set, colon included. It is empty for
    // sets that cells can name only by leaving out the prefix.
    std::string_view Prefix;
};

// Indexed by IconSet.
constexpr SetNames SetNameTable[IconSetCount] = {
    {"fluent-emoji-flat", ""},     {"noto", ""},
    {"openmoji", "openmoji:"},     {"twemoji", "twemoji:"},
    {"fxemoji", "fxemoji:"},       {"emojione", "emojione:"},
    {"flat-color-icons", "flat:"}, {"drawings", "own:"},
};

// Bounds-checks the set before indexing the table. A value outside the table, including one cast
// from a negative number (which becomes a huge size_t), throws invalid_argument instead of reading
// past the array.
const SetNames& NamesOf(IconSet set) {
    const auto index = static_cast<size_t>(set);
    if (index >= std::size(SetNameTable)) {
        throw std::invalid_argument("unknown icon set");
    }
    // Returns a reference into the constexpr table of string literals, so the string_views handed
    // out by IconSetFolder and IconSetPrefix stay valid for the whole run.
    return SetNameTable[index];
}

}  // namespace

// Folder of the set relative to the emoji directory; an out-of-range set throws through NamesOf.
std::string_view IconSetFolder(IconSet set) {
    return NamesOf(set).Folder;
}

// Prefix that ParseIcon compares against, e.g. "flat:" for the set whose folder is
// "flat-color-icons". An out-of-range set throws through NamesOf.
std::string_view IconSetPrefix(IconSet set) {
    return NamesOf(set).Prefix;
}

// Opens one set under emojiDir. IconSet::Own is read as a folder of SVG files. Every other set is
// read from the icons.json inside its folder, e.g. emojiDir/openmoji/icons.json.
EmojiSet LoadIconSet(const std::filesystem::path& emojiDir, IconSet set) {
    const std::filesystem::path folder = emojiDir / IconSetFolder(set);
    if (set == IconSet::Own) {
        return EmojiSet::FromSvgFolder(folder);
    }
    return EmojiSet(folder / "icons.json");
}

// The whole table in key order, for callers that walk every word, such as CheckWordPictures.
std::span<const WordPicture> WordPictures() {
    return Rows;
}

// Binary search over Rows, so it relies on Rows staying sorted by Key in plain byte order. A row
// placed out of order can make lookups of it or of its neighbours return null. lower_bound gives
// the first row not below the key, and the equality check turns a near miss, such as "lo" landing
// on "lodowka", into null.
const WordPicture* FindWordPicture(std::string_view key) {
    auto found =
        std::lower_bound(std::begin(Rows), std::end(Rows), key,
                         [](const WordPicture& row, std::string_view k) { return row.Key < k; });
    if (found == std::end(Rows) || found->Key != key) {
        return nullptr;
    }
    return &*found;
}

// Splits a cell at each '+' and parses every piece with ParseIcon, keeping their order.
// "own:burak+own:burak" gives two references to "burak" in the set with prefix "own:", and a cell
// with no '+' gives one. A piece that is empty, between two '+' or after a final '+', still
// becomes an icon, with an empty name.
std::vector<IconRef> CellIcons(std::string_view cell, IconSet plainSet) {
    std::vector<IconRef> icons;
    // Without this early return, an empty cell would give one icon with an empty name, because
    // find returns npos on the first pass.
    if (cell.empty()) {
        return icons;
    }
    for (;;) {
        // Each pass takes one piece; with npos, substr takes the rest of the cell, and the pass
        // ends the loop.
        const size_t plus = cell.find('+');
        icons.push_back(ParseIcon(cell.substr(0, plus), plainSet));
        if (plus == std::string_view::npos) {
            return icons;
        }
        // Drops the piece and its '+', so the next find starts at the following name.
        cell.remove_prefix(plus + 1);
    }
}

// Checks that each icon on each row's two cards exists in its set. sets is indexed by IconSet, and
// a null entry means that set was not loaded, so its icons are skipped. Any exception from parsing
// or lookup is rethrown as runtime_error led by the word key, so the first bad row stops the
// check.
void CheckWordPictures(std::span<const WordPicture> rows, const IconSets& sets) {
    for (const WordPicture& row : rows) {
        try {
            // Both cards of the row go through the same loop, the normal card first.
            for (const auto& icons : {NormalIcons(row), SecondIcons(row)}) {
                for (const IconRef& icon : icons) {
                    // Casting the set to size_t indexes sets in the same IconSet order that
                    // SetNameTable uses.
                    const EmojiSet* set = sets[static_cast<size_t>(icon.Set)];
                    // Has is asked first, so Svg runs only for a missing icon; icons that are
                    // present are not loaded here.
                    if (set != nullptr && !set->Has(icon.Name)) {
                        set->Svg(icon.Name);  // throws, naming the icon and the set
                    }
                }
            }
        } catch (const std::exception& error) {
            // Only the message of the caught exception is kept; its type becomes runtime_error.
            throw std::runtime_error("word \"" + std::string(row.Key) + "\": " + error.what());
        }
    }
}

// The text on a word card is the catalog's plain form of the spelling, made by the same conversion
// WordText uses for spoken words. The caller passes the spelling, not the word key.
std::string CardText(std::string_view spelling) {
    return catalog::PlainSpelling(spelling);
}

}  // namespace datagen
