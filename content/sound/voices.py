"""Who speaks, and what: the guide's prompts follow the lilt of what they ask for."""

from .studio.master import VOICE, Once, declare
from .studio.voice import Voice

GUIDE = Voice("C4", mouth=1.08, beat=0.19)
HOST = Voice("G3", mouth=0.98, beat=0.17, softness=0.7)

FOX = Voice("E4", mouth=1.22, beat=0.14, vibrato=(6, 0.5), softness=0.6, purr=0.3)
PUPPY = Voice("C4", mouth=1.15, beat=0.13, vibrato=(7, 0.3), softness=0.5, purr=0.1)
BUNNY = Voice("Bb4", mouth=1.42, beat=0.11, vibrato=(9, 0.5), softness=1.1)
BEAR = Voice("F3", mouth=0.92, beat=0.2, vibrato=(5, 0.25), softness=0.7, purr=0.35)
FAWN = Voice("G4", mouth=1.28, beat=0.18, vibrato=(5.5, 0.7), softness=1.3)

# In the order of the pets' numbers: (happy, sad).
PETS = {
    FOX: ("yi5 yi6 nia5>1'>6--", "niau5>6>1-----"),
    PUPPY: ("wau5>1'>5 . wau5>1'>5 wu3>1'>2'--", "hm1'>6 hm7>5 au6>3---"),
    BUNNY: ("ti1 ti3 ti1 hi5 hi5>6-", "i5>4- ti3 iu3>7,----"),
    BEAR: ("ho1 ho3 ho5 ha1'>5-", "o3>2- wou2>6,--"),
    FAWN: ("la1 lu3 lei3>6-", "hm3>2- meu2>6,--"),
}

PROMPTS = {
    # The salon
    "tech_choosestock": "du3 la5 mi5- . wa3 ni5 na6>1'-",
    "tech_stir": "lu3 la5 lu3 la5 lu3 lau6>5-",
    "tech_daub": "da5 bi3 da5 bi3 mu4 ma2>1-",
    "tech_abrase": "wi3>5 wa5>3 wi3>5 wa5>3 ni6 no5-",
    "tech_makehair": "ti5 la3 mo1- . bu3 li5 ha1'>6-",
    "tech_color": "ko1 la3 li5 lo6 mi5 na3>6-",
    "tech_eyelash": "li6 li5 na3- . bi5 bi6 lu5-",
    "tech_glass": "o3 pi6 ka5- . du3 ni4 ya5>1'-",
    "tech_drawface": "ma3 lu2 ma3 li5- . da6 do5>3-",
    # The spa
    "tech_brush": "bu3 hi5 bu3 hi5 . na4 ne2 no1-",
    "tech_factis": "mu1 mi3 o5>6- . la5 la3 lu5-",
    "tech_foam": "bu1 ba3 bu3 ba5 bu5 bau1'>5-",
    "tech_wash": "wu6>3 wa6>3- . pi3 la4 ha5-",
    "tech_hackle": "ko5 mi3 ko5 mi3 . nu2 nai3>5-",
    "tech_takepho": "de3 di3 do5- . ti6>1'--",
    "tech_makepic": "ma1 ki3 la5 pi6- . tu5 ya3>5-",
    # The race
    "tech_jump": "ta3 ta3 . ho5 pa1'>3'-",
    "come_on": "ha5 yo1'- ha5 yo1'- ho1'>3'-",
    "get_dash": "ya5 hu1'>3'>1'--",
    "watch_out": "o1' ou6>4-",
    # The shells
    "tech_tap": "ti5 ta5 tu3- . po4 pi5 po1'-",
    "tech_cmplete": "le1 ko3 li5 na5 . de6 ya5>1'-",
    "tech_timeup": "ti6 ka5 ti6 ka5 hu6 wi1'>2'-",
    # The juice bar
    "tech_cup": "wi3 ka5 pu3- . mo4 na5>1'-",
    "tech_fruit": "yu5 mi3 ba1 lu3 . pi5 ta6>5-",
    "tech_juicing": "wu1>3 li5 wu3>5 li6 du1'>5-",
    "tech_snow": "ku5 li6 mu5>3- . wi3 lo2>5-",
    "tech_bits": "ti1' pi6 ti1' pi6 ta5 la3>5-",
    "tech_orn": "pa3 mi4 na5- . to6 ki7 la1'-",
    "tech_straw": "tu6>5 la3- . i4 na3 do1-",
    "tech_drink": "mm3>6>3-- . ya5 mi3 ya6 mi5-",
    # The dive
    "tech_move": "wi1>3 mo3>1 wi3>5 mo5>3 . lu5 la6-",
    "tech_tapstone": "to3 to3 ka5- . wa3 hu4>1'-",
    "tech_lockbox": "o5>3- . ki5 li6 ki5 no3>6-",
    # The island and its houses
    "welcome": "ha5 lou1'>6- . la3 li5 la6 lu5 ya1'>3'>1'--",
    "build_up": "wau3>1'>5-- . bi3 da5 bu6 la1'-",
    "role_up": "ya1 ba3 di5 du1'- . hei6>3'-",
    "tech_dress": "di3 la5 du6 mi5- . pa3 li5 na1'-",
    "dress_room_01": "u3>1'- la6 la5-",
    "dress_room_02": "mi5 mo3 nai5>1'-",
    "dress_room_03": "wau1>6>3--",
    "dress_room_04": "ko3 ki5 li6 yu1'>5-",
    "praise_01": "ya5 hei1'>3'-",
    "praise_02": "ba3 la5 bou1'>6-",
    "praise_03": "wu5>1' hu3'>1'-",
    # On the way to each game
    "loading01": "la3 li5 ma6 ki5 la1'>6-",
    "loading02": "bu1 bi3 li5 pa6>5- ha1'-",
    "loading03": "we3 ho5 we5 ho1'>3'-",
    "loading04": "pi5 po3 pi6 po5 pa1'-",
    "loading05": "yu3 mi6 du5 li3 mm5>1'-",
    "loading06": "di6 bu5 lu3 bu1 wi3>1'-",
    # Titles
    "titles_01": "ta1 la3 lou5>1'--",
    "titles_02": "mi5 ma3 li6 na5--",
    "titles_03": "pa3 lu5 pa6 li1'--",
    "titles_04": "ho1 la5 wei6>1'--",
    "titles_05": "ki6 ko5 ki3 pa5>1'--",
    "titles_06": "du3 di2 du3 ya5>6--",
    "titles_07": "lu1' la6 lu5 bi1'--",
    "titles_08": "na1 ni3 no5 hei1'>3'--",
}

SHOW = {
    "exp_assess": "hei5>1'- . du3 la5 ni5 ma6 ko5 wi6>2'-",
    "exp_result": "a3>5- na5 de5 lu6 . ta7 da1'>2'--",
    "exp_lighton01": "wau5>3'>1'-- . ba5 la1' bi2' mo3'>1'-",
    "exp_lighton02": "o5>1'- . nu5 la6 di5 ya1'-",
}


def cheer():
    """All the pets at once."""
    crowd = GUIDE("yei5>1'>1'>6-----")
    for index, pet in enumerate(PETS):
        crowd += pet(("yea1>5>5>3-----", "wa3>6- hau6>3----")[index % 2]).at(0.04 + 0.09 * index)
    return crowd.in_room(0.4) * 0.4


def build(pack):
    lines = {name: GUIDE(phrase) for name, phrase in PROMPTS.items()}
    lines |= {name: HOST(phrase) for name, phrase in SHOW.items()}
    for number, (pet, (happy, sad)) in enumerate(PETS.items(), 1):
        lines |= {f"pet{number:02}_happy": pet(happy), f"pet{number:02}_sad": pet(sad)}
    declare(pack, {name: Once(line, VOICE) for name, line in lines.items()})
