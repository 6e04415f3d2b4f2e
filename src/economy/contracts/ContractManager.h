#pragma once

#include "economy/Manager.h"
#include "economy/contracts/Contract.h"
#include "engine/device/DateTime.h"

namespace magpie {

/// Makes contracts and holds the current one across scenes. One contract is stored; it lasts until it is completed
/// or twelve hours have passed.
class ContractManager : public Manager<ContractManager> {
public:
    static constexpr const char* LastDateTimeStr = "LastDateTime";
    static constexpr const char* ContratCarrying = "SavedContract";

    std::vector<HouseContracts> houseContracts;
    ContractPtr contract = std::make_shared<Contract>(); ///< Never null. At the start, the stored one if there is one.
    DateTime DateTimeLast, DateTimeNow;
    int infixG = 0;

    ContractPtr GetContract() const { return contract; }
    /// Makes the stored contract current, after replacing it if it is gone or too old.
    void GenerateContract();
    /// Makes a new contract current, without storing it.
    void CreateContract();
    /// Stores the current contract, whose twelve hours begin now.
    void StoreContract();
    /// Drops the stored contract if it is this one. The current one stays, for the level to pay it.
    void RetireContract(const Contract& completed);
    /// Whether a level has paid this very contract in this run, so that playing it again earns nothing.
    bool HasPaid(const ContractPtr& job) const { return job && job == paid_; }
    void MarkPaid(ContractPtr job) { paid_ = std::move(job); }

    // The steps of `CreateContract`. The last three fill in the current contract.

    Difficulty DetermineDifficulty() const;
    float DetermineCashOut(Difficulty difficulty) const;
    float DetermineBonusFactor(Difficulty difficulty) const;
    int DetermineHeistXP(Difficulty difficulty) const;
    void DetermineContractLocation();
    void DetermineContractItemToStole();
    void DetermineMissionObjectives();

    /// The where and what of the briefing, on their own.
    /// Kept without a caller: a contract notice that no screen of this game raises.
    std::string ContractLocationAndItemDetails() const;
    // A new contract is not announced outside the game.
    /// Kept without a caller: no screen of this game raises contract notices.
    void SimpleNotification() {}
    /// Kept without a caller: no screen of this game raises contract notices.
    void InitializeNotification() {}

    void OnCreate() override;

private:
    ContractPtr paid_;
};

} // namespace magpie
