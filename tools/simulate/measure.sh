# Shell functions that measure the aims of docs/balance.md and docs/campaign-balance.md. From the repository root,
# after ./check:
#     PATH=$PWD/build/release/bin:$PATH
#     source tools/simulate/measure.sh

battles="2 5 7 8 10 11 14 16 19 22 24 30 31 35 37 41 44 47 51 55 102"
# Plays simulate once for each line of arguments read, as many at a time as there are cores.
runs() { xargs -L 1 -P "$(nproc)" simulate; }
# skill PLAYER [FIRST LAST]: the 21 battles on Normal, seeds 1 to 10 or FIRST to LAST, every start frame; the wins
# and the sum of the dead.
skill() {
    for battle in $battles; do for seed in $(seq ${2:-1} ${3:-10}); do for lag in $(seq 0 29); do
        echo battle $battle --difficulty 1 --player $1 --seed $seed --lag $lag
    done; done; done | runs | awk -F'"playerDead":' '
        /"victory"/ { wins++ } { split($2, field, ","); dead += field[1] } END { print wins, "wins,", dead, "dead" }'
}
# The capable player's 210 battles on Normal at the first frame: how long they last, and whether the wins are routs.
lengths() {
    local lines
    lines=$(for battle in $battles; do for seed in $(seq 10); do echo battle $battle --difficulty 1 --seed $seed; done
        done | runs)
    echo "$lines" | grep -o '"gameSeconds":[0-9.]*' | cut -d: -f2 | sort -n | awk '$1 >= 120 && $1 <= 480 { within++ }
        { length_[NR] = $1 } END { print within, "of", NR, "last 2 to 8 minutes; median", length_[int((NR + 1) / 2)], "s" }'
    echo "$(echo "$lines" | grep -c victory) wins, $(echo "$lines" | grep victory | grep -c '"enemyFled":0,') without fugitives"
}
# Every army of the battle table and every map of the custom-battle screen, either player, two seeds: the stalled.
stalls() {
    for player in idle capable; do for seed in 1 2; do
        for difficulty in 0 1 2 3; do
            for battle in $battles; do echo battle $battle --difficulty $difficulty --player $player --seed $seed; done
            for battle in 10 22 24; do echo battle $battle --difficulty $difficulty --type 0 --player $player --seed $seed; done
        done
        for map in 1 2 3 4 5 7 8 9 10 11 12 13 14 17 18 20; do echo custom $map --player $player --seed $seed; done
    done; done | runs | grep stalled
}
# How often the idle player wins the first battle on Easy, in 40.
first() { for seed in $(seq 40); do echo battle 2 --difficulty 0 --player idle --seed $seed; done | runs | grep -c victory; }
# Each of the encyclopedia's duels, ten seeds from either side: how often the first type wins.
duels() {
    for pair in "LI S" "LC S" "HI LI" "HI LC" "HC LC" "HC LI" "HQ HC" "EL HC"; do
        set -- $pair
        echo "$1 beats $2:" \
            $(for seed in $(seq 10); do echo duel $1 $2 --seed $seed; done | runs | grep -c '"winner":0') \
            $(for seed in $(seq 10); do echo duel $2 $1 --seed $seed; done | runs | grep -c '"winner":1')
    done
}
# marathons PLAYER: for each faction, how many of ten runs pass the first boss, who holds level 5.
marathons() {
    for faction in 0 1 2 3 4; do
        echo "faction $faction:" $(for seed in $(seq 10); do echo marathon --faction $faction --to 6 --player $1 --seed $seed
            done | runs | grep -c '"level":6')
    done
}
# campaigns [OPTION VALUE...]: ten campaigns, summed up in one line.
campaigns() {
    for seed in $(seq 10); do echo campaign --seed $seed "$@"; done | runs | awk '
        function field(name) { return substr($0, index($0, "\"" name "\":") + length(name) + 3) + 0 }
        function span(low, high) { return !wins ? "none" : low == high ? low : low " to " high }
        /"result":"victory"/ {
            wins++; dead += field("playerDead")
            if (wins == 1 || field("reloads") < fewest) fewest = field("reloads")
            if (field("reloads") > most) most = field("reloads")
            if (wins == 1 || field("months") < soonest) soonest = field("months")
            if (field("months") > latest) latest = field("months")
        }
        !/"result":"victory"/ { stuck = stuck " " field("settlement") }
        field("deserted") > 0 { deserted++ }
        END { printf "%d won, reloads %s, months %s, %d dead a campaign, %d with desertion; lost at:%s\n",
            wins, span(fewest, most), span(soonest, latest), wins ? dead / wins : 0, deserted, stuck }'
}
