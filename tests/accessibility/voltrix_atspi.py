"""Voltrix Cal through AT-SPI: the full-bridge calculator opened from the
menu, its fields found by their labels, one input changed, the calculate
button pressed, the primary turns read back; then an emptied input makes
the message box speak."""
import sys

from atspi_client import alert_saying, check, find, names, press, run, start, text_of, type_into, wait_text

program = sys.argv[1]


def scenario():
    process, app = start(program, "VoltrixCal")
    try:
        menu = find(app, "dialog", "Voltrix Cal Beta1.0")
        press(find(menu, "push button", "全桥"))
        bridge = find(app, "dialog", "全桥变换器设计 Full Bridge")

        fields = names(bridge, "text")
        for label in ("最低交流输入(V)", "输出电压(V)", "磁芯面积AE(mm2)", "初级匝数NP"):
            check(label in fields, f'no field named "{label}" (fields: {fields})')

        core_area = find(bridge, "text", "磁芯面积AE(mm2)")
        check(text_of(core_area) == "144", f"core area shows {text_of(core_area)!r}")
        type_into(core_area, "72")
        press(find(bridge, "push button", "计算(C)"))
        # Half the core area: the turns of each secondary half round up from
        # about 2.5 to 3, and the primary follows the turns ratio.
        wait_text(find(bridge, "text", "次级匝数NS(1/2)"), "3")
        wait_text(find(bridge, "text", "初级匝数NP"), "26")

        type_into(find(bridge, "text", "输出电压(V)"), "")
        press(find(bridge, "push button", "计算(C)"))
        # The field exchange says what is wrong with the field, then the
        # calculator asks for complete conditions.
        for words in ("请键入一个数", "请输入完整的设计条件"):
            press(find(alert_saying(app, words), "push button", "确定"))
        wait_text(find(bridge, "text", "初级匝数NP"), "")
    finally:
        process.kill()
        process.wait()


run(scenario)
