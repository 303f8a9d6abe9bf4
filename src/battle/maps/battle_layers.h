#pragma once

namespace velmora {

/// The physics layers of a battle.
struct PhysicsLayer {
    static constexpr int Hidden = 0;
    static constexpr int PlayerUnits = 6;
    static constexpr int EnemyUnits = 7;
    /// Forests, water, rocks, gates, houses and the inside of the walls, told apart by their tags.
    static constexpr int Terrain = 8;
    static constexpr int MapEdge = 9;
    static constexpr int PlayerCamp = 12;
    static constexpr int EnemyCamp = 13;
    static constexpr int RagingPlayerElephant = 14;
    static constexpr int RagingEnemyElephant = 15;
    static constexpr int Walls = 16;
};

/// The tags of a battle's objects.
struct BattleTag {
    static constexpr const char* Player = "Player";
    static constexpr const char* Enemy = "Enemy";
    static constexpr const char* Wall = "Wall_Coll";
    static constexpr const char* DeepWater = "DeepWater_Coll";
    static constexpr const char* LowWater = "LowWater_Coll";
    static constexpr const char* Forest = "Forest_Coll";
    static constexpr const char* Rocks = "Rocks_Coll";
    static constexpr const char* InsideWall = "InsideWall";
    static constexpr const char* Gate = "Gate";
    static constexpr const char* Destroyable = "Destroyable";
};

/// What is drawn over what on the battlefield, from the bottom up. Each leaves room for a few steps above it.
struct BattleOrder {
    static constexpr int Surround = -110;
    static constexpr int Ground = -100;
    static constexpr int Camp = -80;
    static constexpr int House = -70;
    static constexpr int GroundMarks = -60;
    static constexpr int Gate = -50;
    static constexpr int Tower = -45;
    static constexpr int Ladder = -40;
    static constexpr int TreesUnderUnits = -35;
    static constexpr int DeployGrid = -30;
    static constexpr int Dust = -20;
    static constexpr int UnitShadow = -10;
    static constexpr int UnitLettingPass = 0;
    static constexpr int Unit = 10;
    static constexpr int Weapons = 20;
    static constexpr int Messenger = 30;
    static constexpr int Trees = 40;
    static constexpr int Missiles = 50;
    static constexpr int Smoke = 60;
    static constexpr int Flags = 70;
    /// Rings, arrows and selection marks.
    static constexpr int Orders = 80;
};

}  // namespace velmora
