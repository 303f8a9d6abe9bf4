#pragma once

#include <string>

namespace velmora {

struct SettlementData;

/// Whether a battle awaits the army there.
bool holdsEnemy(const SettlementData& settlement);

/// The chance in percent that scouts fail there, after failures that have added `attempt` to it.
int scoutRiskAt(const SettlementData& settlement, int attempt);

/// What scouts tell of the settlement's army: its units, as exactly as the army's skill allows, and its intentions.
std::string enemyReport(const SettlementData& settlement);

}  // namespace velmora
