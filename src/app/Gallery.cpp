/*
 * Builds the widget gallery in code. RegisterGallery ties BuildGallery to the scene name, and
 * BuildGallery fills the scene with one canvas root holding the background, titles, panel and
 * status bar. Place creates and positions an object, while Label and Picture put a text or an
 * image on it. Artwork is asked for with a null fallback, so a missing file leads to a generated
 * shape or a plain colour instead. The widgets report to the GalleryView on the root, which
 * therefore has to exist before they are built.
 */
#include "app/Gallery.h"

#include "app/GalleryView.h"
#include "app/ShapeSprites.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <string>

namespace Quillet::App {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vec2;

const Color INK = Color::FromBytes(27, 58, 107);
const Color BROWN = Color::FromBytes(122, 74, 18);
const Color SEA = Color::FromBytes(178, 232, 242);

// Fallback sprites, generated once per gallery and passed by reference to the builders, so that
// buttons, fields and bubbles reuse the same two shapes.
struct Shapes {
    Engine::SpritePtr rounded = RoundedRectSprite(96, 32);
    Engine::SpritePtr circle = CircleSprite(128);
};

// A child centred on its parent's centre plus `offset`, in canvas units.
GameObject* Place(const std::string& name, GameObject& parent, Vec2 offset, Vec2 size) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform().SetAnchoredPosition(offset);
    object->transform().SetSizeDelta(size);
    return object;
}

// With the anchors on opposite corners and no extra size, the object covers its parent exactly and
// follows it when the parent changes size.
void Stretch(GameObject& object) {
    object.transform().SetAnchorMin({0, 0});
    object.transform().SetAnchorMax({1, 1});
    object.transform().SetSizeDelta({0, 0});
}

// Labels sit on top of buttons, rows and fields, so they are taken out of raycasts; otherwise the
// text could catch a tap meant for the widget below it. The component is returned for callers that
// want bold or plain text on top of this.
Text* Label(GameObject& object, const std::string& text, int size, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = object.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    label->SetRaycastTarget(false);
    return label;
}

// A null sprite is allowed and leaves an image with just its colour, which BuildBackground uses
// for the plain sea. The sprite is read back from the image because the parameter has been moved
// from by then. Sprites with a border are sliced, so their corners keep their shape when the image
// is stretched.
Image* Picture(GameObject& object, Engine::SpritePtr sprite, Color color = Color::WHITE) {
    Image* image = object.AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    if (image->sprite() && !image->sprite()->border.IsZero()) image->SetType(Image::Type::Sliced);
    return image;
}

// With artwork the tint is white, which leaves the picture's own colours alone; the rounded
// fallback has to carry the colour itself, orange for a main button and cream for the others. The
// caption is white on a main button and brown otherwise, in both cases. The button is returned so
// that the caller can attach the click handler.
Engine::Button* MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Vec2 offset,
                           bool main, const Shapes& shapes) {
    GameObject* object = Place("Knopf_" + name, parent, offset, {440, 118});
    const char* art = main ? "Textures/UI/Button_Medium_Selected" : "Textures/UI/Button_Medium_Unselected";
    Engine::SpritePtr sprite = SpriteOr(art, nullptr);
    Picture(*object, sprite ? sprite : shapes.rounded,
            sprite ? Color::WHITE : (main ? Color::FromBytes(255, 167, 38) : Color::FromBytes(255, 243, 224)));
    Engine::Button* button = object->AddComponent<Engine::Button>();
    GameObject* text = Place("Beschriftung", *object, {0, 6}, {400, 100});
    Text* label = Label(*text, caption, 46, main ? Color::WHITE : BROWN);
    label->SetBold(true);
    return button;
}

void BuildBackground(GameObject& root, const Shapes& shapes) {
    GameObject* sea = GameObject::Create("Hintergrund", root);
    Stretch(*sea);
    Engine::SpritePtr art = SpriteOr("Textures/Backgrounds/Menu_Underwater", nullptr);
    Picture(*sea, art, art ? Color::WHITE : SEA)->SetRaycastTarget(false);
    if (art) return;
    // Without the painted background a few bubbles keep the sea from looking empty.
    const Vec2 bubbles[] = {{-820, 380}, {-700, -300}, {760, 330}, {850, -380}, {-880, 20}, {880, 40}};
    float size = 70;
    for (Vec2 at : bubbles) {
        Picture(*Place("Blase", root, at, {size, size}), shapes.circle, Color(1, 1, 1, 0.45f))->SetRaycastTarget(false);
        // The sizes cycle in steps of 25: 70, 95, 120, 145, and then back to 70 and 95 for the
        // last two of the six bubbles.
        size = size > 140 ? 70 : size + 25;
    }
}

// Each slot falls back on its own, so icons and lettered circles can appear side by side; the
// three arrays are matched by index and must stay equally long. The centres lie at x = 120, 285,
// 450 and 615, which leaves 25 units between the 140 wide slots.
void BuildPictures(GameObject& panel, const Shapes& shapes) {
    const char* icons[] = {"Memory", "Ball", "Bookworm", "Kettle"};
    const char* letters[] = {"Ä", "Ö", "Ü", "ß"};
    const Color colors[] = {Color::FromBytes(239, 83, 80), Color::FromBytes(66, 165, 245),
                            Color::FromBytes(102, 187, 106), Color::FromBytes(171, 71, 188)};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = Place(std::string("Bild_") + icons[i], panel, {120.f + 165.f * i, -205}, {140, 140});
        Engine::SpritePtr icon = SpriteOr(std::string("Textures/GameIcons/") + icons[i], nullptr);
        if (icon) {
            Picture(*slot, icon)->SetPreserveAspect(true);
            continue;
        }
        Picture(*slot, shapes.circle, colors[i]);
        Label(*Place("Buchstabe", *slot, {0, 4}, {140, 140}), letters[i], 72, Color::WHITE)->SetBold(true);
    }
}

void BuildToggle(GameObject& panel, GalleryView& view, const Shapes& shapes) {
    GameObject* row = Place("Schalter_Musik", panel, {-400, -205}, {440, 90});
    // This nearly invisible image makes the whole row tappable, caption included; the box, the
    // mark and the caption take no raycasts, so taps on them reach the row.
    Picture(*row, shapes.rounded, Color(1, 1, 1, 0.01f));
    Engine::Toggle* toggle = row->AddComponent<Engine::Toggle>();
    GameObject* box = Place("Kasten", *row, {-170, 0}, {80, 80});
    Picture(*box, shapes.rounded, Color::FromBytes(255, 224, 178))->SetRaycastTarget(false);
    GameObject* check = Place("Haken", *box, {0, 0}, {60, 60});
    Engine::SpritePtr art = SpriteOr("Textures/UI/Icon_Check", nullptr);
    Image* mark = Picture(*check, art ? art : shapes.rounded, art ? Color::WHITE : Color::FromBytes(67, 160, 71));
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    // Starts switched on to match the loop that StartMusic sets to play by itself. Setting it
    // without notifying keeps the view from answering, with a sound, while the scene is still
    // being built.
    toggle->SetIsOnWithoutNotify(true);
    Label(*Place("Beschriftung", *row, {60, 0}, {320, 80}), "Musik an", 44, BROWN, TextAnchor::MiddleLeft);
    toggle->onValueChanged.Add(&view, &GalleryView::OnMusicToggled);
}

void BuildNameField(GameObject& panel, GalleryView& view, const Shapes& shapes) {
    Label(*Place("Frage", panel, {300, 200}, {640, 60}), "Wie heißt du?", 44, INK, TextAnchor::MiddleLeft)
        ->SetBold(true);
    GameObject* fieldObject = Place("Eingabe_Name", panel, {300, 115}, {640, 100});
    Picture(*fieldObject, shapes.rounded, Color::WHITE);
    Engine::InputField* field = fieldObject->AddComponent<Engine::InputField>();
    // The typed text and the placeholder share the same rectangle and alignment, so a name appears
    // exactly where the hint stood.
    Text* value = Label(*Place("Text", *fieldObject, {0, 0}, {580, 80}), "", 44, INK, TextAnchor::MiddleLeft);
    // Keeps a typed tag such as <b> visible as characters instead of letting it format the name.
    value->SetSupportRichText(false);
    Text* placeholder = Label(*Place("Platzhalter", *fieldObject, {0, 0}, {580, 80}), "Name eingeben …", 44,
                              Color::FromBytes(150, 160, 175), TextAnchor::MiddleLeft);
    field->SetTextComponent(value);
    field->SetPlaceholder(placeholder);
    field->SetCharacterLimit(16);
    field->SetCaretColor(INK);
    field->onEndEdit.Add(&view, &GalleryView::OnNameEntered);
}

// The underwater theme's music loop, when the audio items have it.
void StartMusic(GameObject& root, GalleryView& view) {
    Engine::AudioManager* audio = Engine::AudioManager::Main();
    const Engine::AudioItem* item = audio ? audio->FindItem("Music_Underwater") : nullptr;
    // Without an audio manager or the item the view never gets a source, and the toggle then only
    // answers in the status line.
    if (!item) return;
    Engine::AudioSource* music = root.AddComponent<Engine::AudioSource>();
    music->clip = item->clip;
    music->category = item->category;
    music->volume = item->volume;
    music->loop = true;
    music->playOnAwake = true;
    view.SetMusic(music);
}

// The first line exercises umlauts, ß and a dash, the second colour and bold tags, which need rich
// text left on in Label.
void BuildTexts(GameObject& panel) {
    Label(*Place("Umlaute", panel, {340, 5}, {740, 70}), "Äpfel, Öl und Übermut – groß und süß!", 38, INK,
          TextAnchor::MiddleLeft);
    Label(*Place("Farben", panel, {340, -70}, {740, 70}),
          "<color=#2E7D32>Richtig!</color> Du hast <b>5 Punkte</b>. <color=#E65100>Toll!</color>", 38, INK,
          TextAnchor::MiddleLeft);
}

}

void BuildGallery(Engine::Scene& scene) {
    Shapes shapes;
    GameObject* root = GameObject::Create("Galerie", scene);
    Stretch(*root);
    root->AddComponent<Engine::Canvas>();
    GalleryView* view = root->AddComponent<GalleryView>();
    BuildBackground(*root, shapes);

    Text* title = Label(*Place("Titel", *root, {0, 440}, {1600, 120}), "Willkommen bei Quillet!", 96, INK);
    title->SetBold(true);
    Label(*Place("Untertitel", *root, {0, 355}, {1600, 60}), "Lesen üben macht Spaß – von Klasse 1 bis 4", 44,
          Color::FromBytes(21, 101, 192));

    GameObject* panel = Place("Tafel", *root, {0, -45}, {1560, 640});
    Engine::SpritePtr panelArt = SpriteOr("Textures/UI/Panel", nullptr);
    Picture(*panel, panelArt ? panelArt : shapes.rounded, panelArt ? Color::WHITE : Color::FromBytes(255, 248, 235));

    struct Entry {
        const char* name;
        const char* caption;
        void (GalleryView::*handler)();
    };
    const Entry buttons[] = {{"Spielen", "Spielen", &GalleryView::OnPlay},
                             {"Hilfe", "Hilfe", &GalleryView::OnHelp},
                             {"Bestenliste", "Bestenliste", &GalleryView::OnScores}};
    float y = 190;
    for (const Entry& entry : buttons) {
        // The rows lie at y = 190, 55 and -80, so only the first is above 100 and gets the main
        // look. A new entry would land at -215, on top of the music toggle at -205.
        MakeButton(*panel, entry.name, entry.caption, {-400, y}, y > 100, shapes)->onClick.Add(view, entry.handler);
        y -= 135;
    }
    BuildToggle(*panel, *view, shapes);
    BuildNameField(*panel, *view, shapes);
    BuildTexts(*panel);
    BuildPictures(*panel, shapes);

    GameObject* bar = Place("Statusleiste", *root, {0, -450}, {1100, 90});
    Picture(*bar, shapes.rounded, Color(0.11f, 0.23f, 0.42f, 0.8f));
    Text* status = Label(*Place("Status", *bar, {0, 3}, {1040, 80}), "Tippe auf einen Knopf!", 42, Color::WHITE);
    // The greeting repeats the name the child typed, so tags in it must show as plain characters
    // here too.
    status->SetSupportRichText(false);
    view->SetStatus(status);
    StartMusic(*root, *view);
}

// Only makes the scene known under its name; BuildGallery runs when the scene is loaded.
void RegisterGallery(Engine::SceneManager& scenes) { scenes.RegisterScene(std::string(GALLERY_SCENE), BuildGallery); }

}
