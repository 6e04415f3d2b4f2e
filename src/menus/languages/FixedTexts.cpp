/*
 * Puts fixed phrases into text components in the stored language. Enabling an object runs its
 * `OnEnable`, which hands a table of seven phrases to `Write`; that reads the stored language,
 * turns it into a place in the table and sets the target's text. The classes differ in their
 * phrases and in how many texts they fill. Nothing is kept between calls, so a language chosen
 * while an object is enabled reaches its texts the next time it is enabled.
 */
#include "menus/languages/FixedTexts.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace magpie {

// Phrases are found by position alone, in the order of `Language`: English, Spanish, French,
// Portuguese, Indonesian, German, Arabic. With 3 stored, `IndexOf` gives 2 and `phrase[2]` is the
// French entry. `Translations` has a fixed size, so an eighth entry fails to compile, but a
// shorter list compiles and leaves null pointers at its end.
void FixedText::Write(const Ref<Text>& target, const Translations& phrase) {
    // Both checks come before the language is dereferenced; with no language stored, or an empty
    // target, the text is left as it was.
    if (const auto language = StoredLanguage(); language && target) target->text = phrase[IndexOf(*language)];
}

// Looked up again on each call, for objects whose `loadingtext` is empty. The result may be empty
// too, and `Write` then passes over it.
Ref<Text> FixedText::OwnText() const { return Owner().Get<Text>(); }

void ConvertText::OnEnable() {
    // Given a phrase alone, `Write` picks the target itself: `loadingtext` first, then the text on
    // this object.
    Write({
        "LOADING",
        "CARGANDO",
        "CHARGEMENT EN COURS",
        "CARREGANDO",
        "MEMUAT",
        "WIRD GELADEN",
        "جار التحميل...",
    });
}

void ConvertAdText::OnEnable() {
    Write({
        "UNLOCK DOOR BY VIDEO",
        "DESBLOQUEO DE PUERTA POR VIDEO",
        "DÉVERROUILLER LA PORTE PAR VIDÉO",
        "DESBLOQUEAR PORTA POR VÍDEO",
        "BUKA PINTU DENGAN VIDEO",
        "TÜR PER VIDEO AUFSCHLIESSEN",
        "افتح الباب بالفيديو",
    });
}

void ConvertBuyText::OnEnable() {
    // Spanish and Portuguese share a word here, yet both entries have to stay: dropping one would
    // move the later languages up a place, and German would show the Arabic phrase.
    Write({
        "BUY",
        "COMPRAR",
        "ACHETER",
        "COMPRAR",
        "MEMBELI",
        "KAUFEN",
        "اشتري ",
    });
}

void ConvertCancel::OnEnable() {
    Write({
        "Cancel?",
        "Cancelar",
        "Annuler ",
        "Cancelar",
        "Membatalkan",
        "Absagen",
        "الغاء؟",
    });
}

void ConvertSpecialOfferText::OnEnable() {
    Write({
        "SPECIAL OFFER",
        "OFERTA ESPECIAL",
        "OFFRE SPÉCIALE",
        "OFERTA ESPECIAL",
        "PENAWARAN ISTIMEWA",
        "SONDERANGEBOT",
        "عرض خاص",
    });
}

void ConvertWatchVideoText::OnEnable() {
    // The 500 is written into each of the seven phrases, so a change of the reward has to be made
    // in all of them.
    Write({
        "Watch Rewarded Video to earn 500 Coins",
        "Mira el video premiado para ganar 500 monedas",
        "Regardez la vidéo récompensée pour gagner 500 pièces",
        "Assista ao vídeo premiado para ganhar 500 moedas",
        "Tonton Video Berhadiah untuk mendapatkan 500 Koin",
        "Sehen Sie sich das belohnte Video an, um 500 Münzen zu verdienen",
        "شاهد فيديو المكافأة لتربح 500 قطعة نقدية",
    });
}

void NoThanksConvert::OnEnable() {
    Write({
        "No, Thanks",
        "No, gracias",
        "Non merci",
        "Não, obrigado",
        "Tidak, terima kasih",
        "Nein Danke",
        "لا شكرا",
    });
}

void RateUsText::OnEnable() {
    Write({
        "WOULD YOU LIKE TO US?",
        "¿TE GUSTARÍA NOSOTROS?",
        "VOULEZ - VOUS NOUS ? ",
        "VOCÊ GOSTARIA DE NÓS?",
        "APAKAH ANDA INGIN KEPADA KAMI?",
        "MÖCHTEN SIE ZU UNS?",
        "هل تود متابعتنا؟",
    });
}

void ConvertHeaderText::OnEnable() {
    Write({
        "RateUs",
        "Nos califica",
        "Évaluez nous",
        "Nos avalie",
        "Nilai Kami",
        "Bewerten Sie uns",
        "الغاء",
    });
    // The button's label is a separate target: when `OkText` is empty this call does nothing, and
    // the title above is still written.
    Write(OkText, {"OK", "OK", "D'ACCORD", "OK", "Oke", "OK", "نعم"});
}

// There is no Arabic version of these: the English one stands in.
void ConvertTextHint::OnEnable() {
    // The step numbers are part of the phrases, so the three instructions keep their order only
    // while each table goes to its own text. The English copy in the last place is needed because
    // Arabic is looked up there like any other language.
    Write({
        "1. Swipe Left or Right anywhere on screen.",
        "1. Deslice el dedo hacia la izquierda o hacia la derecha en cualquier lugar de la pantalla.",
        "1. Balayez vers la gauche ou la droite n'importe où sur l'écran.",
        "1. Deslize para a esquerda ou para a direita em qualquer lugar na tela.",
        "1. Geser ke Kiri atau Kanan di mana saja di layar.",
        "1. Streichen Sie irgendwo auf dem Bildschirm nach links oder rechts.",
        "1. Swipe Left or Right anywhere on screen.",
    });
    Write(loadingtext2, {
                            "2. Find sweet spot & it's sound.",
                            "2. Encuentra el punto ideal y su sonido.",
                            "2. Trouvez le bon endroit et c'est le son.",
                            "2. Encontre o ponto ideal e o som.",
                            "2. Temukan sweet spot & suaranya.",
                            "2. Finden Sie den Sweet Spot und seinen Sound.",
                            "2. Find sweet spot & it's sound.",
                        });
    Write(loadingtext3, {
                            "3. Then press unlock button to pick lock.",
                            "3. Luego presione el botón de desbloqueo para elegir el bloqueo.",
                            "3. Appuyez ensuite sur le bouton de déverrouillage pour verrouiller.",
                            "3. Em seguida, pressione o botão de desbloqueio para abrir o bloqueio.",
                            "3. Kemudian tekan tombol buka kunci untuk memilih kunci.",
                            "3. Drücken Sie dann die Entriegelungstaste, um das Schloss zu knacken.",
                            "3. Then press unlock button to pick lock.",
                        });
    // The French entry has a no-break space (U+00A0) before the colon, so that a line break cannot
    // part the two.
    Write(HintText, {
                        "HINT:  Look for the level outline color change or the pin sound",
                        "SUGERENCIA: busque el cambio de color del contorno del nivel o el sonido del pin",
                        "ASTUCE\u00A0: Recherchez le changement de couleur du contour de niveau ou le son de la broche",
                        "DICA: Procure a mudança de cor do contorno do nível ou o som do pino",
                        "PETUNJUK: Cari perubahan warna garis luar level atau suara pin",
                        "TIPP: Achten Sie auf die Farbänderung der Levelumrisse oder den Pin-Sound",
                        "HINT:  Look for the level outline color change or the pin sound",
                    });
    Write(UnlockText, {
                          "Unlocking...",
                          "Desbloqueando...",
                          "Déverrouillage...",
                          "Desbloqueando...",
                          "Membuka kunci...",
                          "Entsperren...",
                          "Unlocking...",
                      });
    Write(UnlockSuccessText, {
                                 "UNLOCK SUCCESSFULL",
                                 "DESBLOQUEO EXITOSO",
                                 "DÉVERROUILLAGE RÉUSSI",
                                 "DESBLOQUEIO COM SUCESSO",
                                 "BUKA SUKSESFU",
                                 "ERFOLGREICH ENTSPERREN",
                                 "UNLOCK SUCCESSFULL",
                             });
}

} // namespace magpie
