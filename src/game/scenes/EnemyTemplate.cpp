#include "game/scenes/EnemyTemplate.h"

#define READ(object, key) object.key = source.value(#key, object.key)

namespace {

void ReadAttack(const eng::Json& source, EnemyTemplate::Attack& attack) {
    READ(attack, kind);
    READ(attack, pauseTime);
    READ(attack, pushForce);
    READ(attack, speed);
    READ(attack, size);
    READ(attack, isBurst);
    READ(attack, ammo);
    READ(attack, burstDelay);
    READ(attack, muzzles);
    READ(attack, spreadDegrees);
}

}  // namespace

void from_json(const eng::Json& json, EnemyTemplate& enemy) {
    const eng::Json& source = json.at("template");
    if (auto color = source.find("color"); color != source.end() && color->is_array() && color->size() == 4)
        enemy.color = {(*color)[0].get<float>(), (*color)[1].get<float>(), (*color)[2].get<float>(),
                       (*color)[3].get<float>()};
    READ(enemy, size);
    READ(enemy, moveSpeed);
    READ(enemy, sensRange);
    READ(enemy, attackRange);
    READ(enemy, attackRate);
    READ(enemy, maxHP);
    READ(enemy, AtkDamage);
    READ(enemy, castRate);
    READ(enemy, controller);
    if (auto attack = source.find("attack"); attack != source.end()) ReadAttack(*attack, enemy.attack);
    if (auto cast = source.find("cast"); cast != source.end() && cast->is_object()) {
        enemy.cast = cast->value("kind", std::string());
        enemy.summonPrefab = cast->value("summonPrefab", std::string());
        enemy.summonCount = cast->value("summonCount", 0);
    }
    if (auto spin = source.find("spin"); spin != source.end() && spin->is_object())
        enemy.spinCooldown = spin->value("cooldown", 0.0f);
}
