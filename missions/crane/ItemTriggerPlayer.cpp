/*
 * Breaks tagged pieces off on contact and charges each one to a single building set in content.
 * Unlike the hammer, it has no strike window: a touch is enough.
 */
#include "missions/crane/ItemTriggerPlayer.h"

#include "missions/crane/BrokenPiece.h"
#include "missions/crane/BuildingHealth.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "platform/World.h"

namespace sitework {

void ItemTriggerPlayer::registerType(sw::TypeRegistry& registry) {
    registry.add<ItemTriggerPlayer>("ItemTriggerPlayer")
        .field("MinSize", &ItemTriggerPlayer::MinSize)
        .field("MaxSize", &ItemTriggerPlayer::MaxSize)
        .field("DestroyParti", &ItemTriggerPlayer::DestroyParti)
        .field("ParticelEffect", &ItemTriggerPlayer::ParticelEffect)
        .field("buildingHealth", &ItemTriggerPlayer::buildingHealth)
        .validate([](const ItemTriggerPlayer& tool) {
            return tool.buildingHealth
                       ? std::vector<std::string>{}
                       : std::vector<std::string>{
                             "\"buildingHealth\" is not set; the drill has no building to damage"};
        });
}

void ItemTriggerPlayer::onTriggerEnter(sw::Collider& other) {
    sw::GameObject& piece = other.gameObject();
    if (!piece.compareTag("drop")) {
        return;
    }
    // Cleared first, so a second contact with the same piece returns early and costs no further
    // hit.
    piece.setTag("Untagged");
    BrokenPiece::release(piece);
    // The building is the one set on this tool, whatever object the piece belonged to; with none
    // set the piece still breaks off.
    if (buildingHealth) {
        buildingHealth->UpdateHealth(transform().root().gameObject());
    }
    if (sw::Transform* look = piece.transform().child(0)) {
        if (sw::ParticleSystem* particles = look->gameObject().getComponent<sw::ParticleSystem>()) {
            particles->play();
        }
    }
    ParticelEffect = BrokenPiece::effect(DestroyParti, piece, dustSeconds);
    // The size is drawn per piece, where a temple's pieces share one.
    BrokenPiece::knockOff(piece, world().random().range(MinSize, MaxSize), pieceSeconds);
}

} // namespace sitework
