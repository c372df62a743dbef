#pragma once

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// A trigger that pays into the level's wallet when the dog touches it, once, and tells the spawner that it came from.
class MoneyPickup : public Component {
public:
    static void describe(Type<MoneyPickup>& type);

protected:
    void vanish();

private:
    void onTriggerEnter(Collider& other) override;
    virtual void collect() = 0;

    Prefab effect;  // shown where it was
};

/// A coin.
class GoldScript : public MoneyPickup {
public:
    enum class GoldValue { value10, value20, value50, value100 };

    static void describe(Type<GoldScript>& type);

    void addGold() const;
    void collectCoin();

private:
    void collect() override { collectCoin(); }

    GoldValue value = GoldValue::value10;
};

/// A gem.
class GemScript : public MoneyPickup {
public:
    static void describe(Type<GemScript>& type);

    void addGems() const;
    void collectGem();

private:
    void collect() override { collectGem(); }

    int gemValue = 1;
};

}  // namespace qm
