// The kinds of value that a hero skill's record holds. The skill converter reads this file to write them into
// the Lua files by name, so each member stands on a line of its own as "name = value,", and no other line
// of it mentions the declarations' keyword. The build lists the members from here for the description
// tables, so a member added here is all that it takes.
#pragma once

namespace vorn::skills {

enum class SkillType {
    attack = 0,
    initial = 1,
    hero = 2,
    passive = 3,
};

enum class TargetSpecifyTime {
    specified_when_create = 1,
    specified_when_cast = 2,
};

enum class TargetType {
    none = 0,
    self_hero = 1,
    self_attack_target = 2,
    trigger_target = 3,
    min_hp_friendly_hero = 11,
    min_hp_enemy_hero = 12,
    max_hp_friendly_hero = 13,
    max_hp_enemy_hero = 14,
    min_distance_friendly_hero = 21,
    min_distance_enemy_hero = 22,
    max_distance_friendly_hero = 23,
    max_distance_enemy_hero = 24,
    all_heroes = 100,
    all_friendly_heroes = 101,
    all_enemy_heroes = 102,
    friendly_strength_heroes = 111,
    enemy_strength_heroes = 112,
    friendly_agile_heroes = 113,
    enemy_agile_heroes = 114,
    friendly_intelligent_heroes = 115,
    enemy_intelligent_heroes = 116,
    friendly_heroes_in_self_hero_sector = 201,
    enemy_heroes_in_self_hero_sector = 202,
    friendly_heroes_in_trigger_target_sector = 203,
    enemy_heroes_in_trigger_target_sector = 204,
};

enum class ValueType {
    one = 1,
    source_hp = 11,
    source_max_hp = 12,
    source_atk = 13,
    target_hp = 21,
    target_max_hp = 22,
    target_atk = 23,
    hero_index_random_enemy = 101,
};

enum class TriggerType {
    none = 0,
    always = 1,
    first_cast = 2,
    target_alive_before_cast = 11,
    target_die_after_cast = 12,
    projectile_hit = 21,
    rush_hit = 22,
    buff_destroy = 31,
};

enum class PropType {
    HP = 1,
    ATK = 2,
    DEF = 3,
    CRIT_RATE = 4,
    DODGE = 5,
    HIT = 6,
    DAMAGE_RESIST_RATE = 7,
    HASTE = 8,
    HPS = 9,
    LEECH = 10,
    CAMP = 21,
    JOB = 22,
    CATEGORY = 23,
    QUALITY = 24,
    ENERGY = 31,
    DAMAGE = 100,
    PERIOD_DAMAGE = 101,
    INC_RESIST = 102,
    DEC_RESIST = 103,
    ALL_RESIST = 104,
    DAMAGE_ENHANCE_RATE = 105,
    DEC_ATK = 106,
    DAMAGE_BACK = 107,
    INC_LEECH = 108,
    DAMAGE_SHIELD = 109,
    PROJECTILE = 111,
    RUSH = 121,
    HEAL = 131,
    PERIOD_HEAL = 132,
    DISABLE_HEAL = 133,
    INC_HEAL_SOURCE = 134,
    INC_HEAL_TARGET = 135,
    DAZE = 201,
    FEAR = 202,
    SILENCE = 203,
};

enum class PropAggregateType {
    none = 0,
    single = 1,
    period = 2,
    independent = 3,
    sum = 4,
    inc_rate = 5,
    dec_rate = 6,
    duration = 7,
    dynamic_duration = 8,
};

enum class BuffType {
    None = 0,
    GeneralSkill = 1,
    GenralHit = 2,
    GeneralDeath = 3,
    Poison = 4,
    Bleeding = 5,
    Burning = 6,
    Vertigo = 7,
    ForceMove = 8,
    Silence = 9,
    Sarcasm = 10,
    Fragile = 11,
    Charm = 12,
    Fear = 13,
    HitRateUp = 14,
    HitRateDown = 15,
    Harden = 16,
    Fever = 17,
    Purifiction = 18,
    AttackUp = 19,
    AttackDown = 20,
    ArmorUp = 21,
    ArmorCure = 22,
};

enum class HeroStatus {
    idle = 0,
    walk = 1,
    relax = 2,
    victory = 3,
    die = 4,
    cast_skill = 11,
    daze = 32,
};

enum class CategoryType {
    strength = 1,
    agile = 2,
    intelligent = 3,
};

enum class BehaviorStatus {
    created = 0,
    start_up = 1,
    casting = 2,
    finish_up = 3,
    destroyed = 4,
};

// The heroes' own names are not written by name into the skill files.
enum class HeroType {
    None = 0,
    Pirra = 1,
    Mirrel = 2,
    Brannoc = 3,
    Kaelis = 4,
    Doran = 5,
    Osmerith = 6,
    Velka = 7,
    Tamsin = 8,
    Corvan = 9,
    Ilsa = 10,
    Maren = 11,
    Rhoswen = 12,
    Teodric = 13,
    Yselle = 14,
    Trevik = 15,
    Garrow = 16,
    Nyra = 17,
    Fendrel = 18,
    Quilla = 19,
    Bastien = 20,
    Oriel = 21,
    Sable = 22,
    Hadrin = 23,
    Lirael = 24,
    Cassimir = 25,
    Wenna = 26,
    Torvald = 27,
    Elowen = 28,
    Ruarc = 29,
    Merrin = 30,
    Zephra = 31,
};

}  // namespace vorn::skills
