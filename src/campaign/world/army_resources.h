#pragma once

#include "campaign/world/campaign_host.h"
#include "shell/state/units_reference.h"

namespace velmora {

/// The campaign's treasury and calendar, on the object "ArmyResourcesManager". Days pass only while the army acts; at a
/// month's end tribute arrives, the army is paid, and it deserts if it could not be.
class ArmyResources : public Behaviour {
public:
    explicit ArmyResources(CampaignHost& host) : campaignScript(host) {}

    /// The roster. Units that desert to the last man are erased from it.
    Army playerArmy;

    /// Any of them may be negative.
    int gold = 0, supplies = 0, equipment = 0;
    /// The expected monthly balance, as of the last CalculateResourcesBalance.
    int goldIncome = 0, suppliesIncome = 0, equipmentIncome = 0;
    int goldExpense = 0, suppliesExpense = 0, equipExpense = 0;
    /// The months in a row that ended short of gold or supplies.
    int desertionLevel = 0;
    int armyCurrentCapacity = 0;
    /// The units picked for hire on an open recruitment screen.
    int armyTemporalCapacity = 0;

    float dayFloat = 1;
    int day = 1, month = 1;
    /// Counted downwards.
    int year = 0;
    bool timePassing = false;

    void StartCampaignInfo();
    void LoadCampaignInfo();

    void ShowResourcesMain();
    void AddResources(int g, int s, int e);
    void SubstractResources(int g, int s, int e);
    void CalculateResourcesBalance();
    void CheckArmyCapacity();
    /// True if the army has more units than it may.
    bool CheckArmyCapacity2();

    /// Lets so many days pass each second, until EndTime.
    void StartTime(float timeSpeed);
    void EndTime();
    void ShowTime();
    /// Runs the month's end, or leaves it pending while time passes.
    void EndMonth();
    void CheckIfEndMonthPending();

    /// Robs and moves the travelling convoys, takes the tribute of those that arrive, and pays the army.
    void BanditsAndConvoys();
    void CheckDesertion();

private:
    Routine TimePass(float timeSpeed);
    void ReceiveConvoys(Resources tributeReceived);
    void CallConvoys(int convoysNumber);
    void computeUpkeep();
    void Desertion(int d);

    Ref<CampaignHost> campaignScript;
    RoutineHandle timeRoutine;
};

}  // namespace velmora
